#pragma once
// Trigger physics: integrates rigid bodies by velocity and finds overlapping collider
// pairs with a sort-and-sweep broad phase along the track (z); enter and leave events
// are gathered during the step and dispatched after it.
#include <cstdint>
#include <vector>

#include "platform/Object.h"

namespace ts {

class Collider;
class Rigidbody;

class TriggerWorld {
public:
    void add(Collider& c);
    void remove(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);

    // One fixed step: integrate, find pairs, dispatch enter/leave to behaviours.
    void step(float dt);
    void clear();

    size_t colliderCount() const { return colliders_.size(); }
    size_t overlapCount() const { return pairs_.size(); }

private:
    struct Box {
        float minX, minY, minZ, maxX, maxY, maxZ;
        uint32_t index;  // into colliders_
    };
    struct Pair {
        ObjectId a, b;  // a.slot < b.slot
    };
    void integrate(float dt);
    void findPairs();
    void dispatch();

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Box> boxes_;
    std::vector<uint64_t> pairs_, previous_, entered_, left_;
};

}  // namespace ts
