#pragma once
// Trigger physics: integrates rigid bodies by velocity and finds overlapping collider
// pairs with a sort-and-sweep broad phase along the track (z); enter and leave events
// are gathered during the step and dispatched after it. A box is placed in the world again
// only when its transform's world pose or its centre or size changed since the last step.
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

    // One fixed step: integrate, find pairs, dispatch enter/leave to behaviours.
    void step(float dt);
    // Forgets every pair: whatever overlaps at the next step enters again.
    void clear();

    size_t colliderCount() const { return proxies_.size() - removed_; }
    size_t overlapCount() const { return pairs_.size(); }

private:
    // One per collider, kept in ascending minZ order between steps.
    struct Proxy {
        float minZ = 0, maxZ = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
        Collider* collider = nullptr;  // nullptr once removed, compacted away at the next step
        // The collider's object and transform never change; cached so the step's loads
        // of collider, object and transform need not wait on one another.
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        // What the box was last looked at with: the transform's version (world pose and
        // standing in the tree) and the box itself. While they stay, so do the bounds and
        // the standing, and the object is not read at all.
        glm::vec3 center{0.0f}, size{0.0f};
        uint32_t seenVersion = 0;
        // A body on the collider's own object stays right until a body comes or goes; one
        // found up the tree (or none) also until the transform's version moves, which any
        // re-parenting up the tree makes it do.
        Rigidbody* body = nullptr;
        uint32_t bodyEpoch = 0, bodyVersion = 0;
        bool acting = false, trigger = false, seen = false, standing = false, finiteBox = false;
        bool bodyKnown = false, bodyOwn = false;
    };
    // What the pair search reads of an acting proxy, packed.
    struct Box {
        float minZ, maxZ, minX, maxX, minY, maxY;
        const Rigidbody* body;
        uint32_t proxy;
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

    void integrate(float dt);
    void updateProxies();
    void sortProxies();
    void findPairs();
    Rigidbody* bodyOf(Proxy& p);
    void consider(const Box& a, const Box& b);
    void dispatch(const std::vector<Pair>& list, bool enter);
    void notify(ObjectId self, ObjectId other, bool enter);

    std::vector<Proxy> proxies_;
    std::vector<Rigidbody*> bodies_;
    // The acting boxes by minZ, split by whether they have a body: two boxes without one
    // never pair, so a stack of fixed boxes costs the search nothing.
    std::vector<Box> withBody_, withoutBody_;
    std::vector<Pair> pairs_, previous_, entered_, left_;
    std::vector<Ref<Behaviour>> receivers_;
    size_t removed_ = 0;  // proxies whose collider is gone, not yet compacted
    size_t added_ = 0;    // proxies appended since the last sort
    uint32_t bodyEpoch_ = 0;  // bumped whenever a body comes or goes
};

}  // namespace ts
