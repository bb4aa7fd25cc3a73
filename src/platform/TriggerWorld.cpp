#include "platform/TriggerWorld.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Rigidbody.h"
// placeholder: replaced by the sort-and-sweep world
namespace ts {
void TriggerWorld::add(Collider& c) { colliders_.push_back(&c); }
void TriggerWorld::remove(Collider& c) { colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end()); }
void TriggerWorld::addBody(Rigidbody& b) { bodies_.push_back(&b); }
void TriggerWorld::removeBody(Rigidbody& b) { bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end()); }
void TriggerWorld::step(float) {}
void TriggerWorld::clear() {}
}  // namespace ts
