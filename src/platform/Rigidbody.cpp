/*
 * Keeps a body registered with Physics() from construction to destruction and reports its velocity
 * and kinematic changes; later calls reach Physics() only while EngineExists() holds.
 */
#include "platform/Rigidbody.h"

#include "platform/EngineExists.h"
#include "platform/TriggerWorld.h"

namespace ts {

Rigidbody::Rigidbody() { Physics().addBody(*this); }
Rigidbody::~Rigidbody() {
    if (EngineExists()) Physics().removeBody(*this);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    changed();
}

void Rigidbody::setKinematic(bool on) {
    isKinematic_ = on;
    changed();
}

void Rigidbody::changed() {
    if (EngineExists()) Physics().bodyChanged(*this);
}

}  // namespace ts
