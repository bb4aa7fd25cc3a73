#pragma once
// Trigger physics: integrates rigid bodies by velocity and finds overlapping collider
// pairs with a sort-and-sweep broad phase along the track (z); enter and leave events
// are gathered during the step and dispatched after it. A step costs what moves: a box is
// looked at again only when its collider, its transform's world pose or standing, or a body
// changed; boxes lying still sleep, and their pairs with one another stand.
//
// Rules the game can rely on:
// - A collider takes part while it is enabled, its object is active in the hierarchy and
//   neither the object nor an ancestor is waiting to be destroyed.
// - A pair counts when one side is a trigger and one side has a rigid body. Two colliders
//   of the same body never pair: a compound body does not trigger itself.
// - Boxes that only touch do not overlap.
// - Enter and leave go to every enabled behaviour on each side's own object, leaves
//   before enters, pairs in a fixed order. A pair's events stop as soon as one of its
//   colliders stops taking part, even between two receivers.
// - A pair that ends because a collider was disabled, deactivated or destroyed ends
//   silently (no leave); switched on again it enters again. A collider switched off and
//   on again between two steps is never seen off.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Object.h"

namespace ts {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

class TriggerWorld {
public:
    void add(Collider& c);
    void remove(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    // What a step reads changed: a collider's box, trigger flag or switch, the pose or
    // standing of a collider's transform, a body's velocity or kind.
    void colliderChanged(Collider& c);
    void transformChanged(Transform& t);
    void bodyChanged(Rigidbody& b);

    // One fixed step: integrate, find pairs, dispatch enter/leave to behaviours.
    void step(float dt);
    // Forgets every pair: whatever overlaps at the next step enters again.
    void clear();

    size_t colliderCount() const { return proxies_.size() - free_.size() - gone_; }
    size_t overlapCount() const { return pairs_.size(); }

private:
    // One per collider. A step looks only at the boxes told of a change since the last
    // one ("moving") and at those that moved in the step before; the others sleep, in
    // `still_`, and their pairs with one another stand as they were.
    struct Proxy {
        float minZ = 0, maxZ = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
        Collider* collider = nullptr;  // nullptr once removed; the slot is free
        const GameObject* object = nullptr;
        Transform* transform = nullptr;
        // What the box was last placed with: the transform's version and the box itself.
        glm::vec3 center{0.0f}, size{0.0f};
        uint32_t seenVersion = 0;
        // A body on the collider's own object stays right until a body comes or goes; one
        // found up the tree (or none) also until the transform's version moves.
        Rigidbody* body = nullptr;
        uint32_t bodyEpoch = 0, bodyVersion = 0;
        uint32_t still = UINT32_MAX;  // its entry in still_ or stillLong_ while it sleeps
        uint32_t placedStep = 0;  // the step that last looked at it after a change
        uint8_t quietSteps = 0;  // steps awake without a change
        bool stillLong = false;
        bool acting = false, trigger = false, seen = false, standing = false, finiteBox = false;
        bool bodyKnown = false, bodyOwn = false;
        bool awake = false;  // in awake_
        bool told = false;  // changed since the last step
    };
    // What the pair search reads of an acting box, packed.
    struct Box {
        float minZ, maxZ, minX, maxX, minY, maxY;
        const Rigidbody* body;
        uint32_t proxy;  // kNone for a sleeper that woke or went
        bool trigger;
    };
    // Packed ObjectIds (slot and generation), a < b: a recycled slot is a new key.
    // Ordered by the colliders' creation, lower first: the same scene dispatches the same
    // way whatever the registry's history.
    struct Pair {
        uint64_t serialA, serialB;
        ObjectId a, b;
        bool operator<(const Pair& o) const { return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB; }
    };

    void tell(uint32_t proxy);
    void integrate(float dt);
    void hearChanges();  // the changes that reach every box
    void place(Proxy& p);
    void lookAtAwake();
    Rigidbody* bodyOf(Proxy& p);
    void keepStillPairs();
    void findPairs();
    void searchStill();
    void settle();
    void wake(Proxy& p);
    Box boxOf(Proxy& p, uint32_t index);
    bool stays(ObjectId collider) const;
    void consider(const Box& a, const Box& b);
    void dispatch(const std::vector<Pair>& list, bool enter);
    void notify(ObjectId self, ObjectId other, bool enter);

    std::vector<Proxy> proxies_;
    std::vector<uint32_t> free_;
    size_t gone_ = 0;  // removed while awake: freed by the next step
    std::vector<uint32_t> awake_, nextAwake_;  // by minZ as last placed, nearly sorted
    std::vector<Rigidbody*> movingBodies_;
    // Sleeping acting boxes by minZ, and those longer along z than a search window likes.
    std::vector<Box> still_, stillLong_, merged_;
    size_t stillGone_ = 0;  // still_ entries whose box woke or went
    float stillLength_ = 0.0f;  // the longest along z in still_ (kept through wakes: at least)
    std::vector<Box> moving_, drowsy_;  // this step: changed boxes; unchanged ones falling asleep
    // Pairs by serial: this step's and the last; of this step, those that stood and those found.
    std::vector<Pair> pairs_, previous_, kept_, found_, entered_, left_;
    std::vector<Ref<Behaviour>> receivers_;
    uint32_t bodyEpoch_ = 0;  // bumped whenever a body comes or goes
    uint32_t heardEpoch_ = 0;
    uint32_t step_ = 0;
    bool allTold_ = false;
};

// The running engine's TriggerWorld (platform/Engine.cpp).
TriggerWorld& Physics();

}  // namespace ts
