#include "platform/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/TriggerWorld.h"

namespace ts {

Rigidbody::Rigidbody() { Engine::get().physics().addBody(*this); }
Rigidbody::~Rigidbody() {
    if (Engine::exists()) Engine::get().physics().removeBody(*this);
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
    if (Engine::exists()) Engine::get().physics().bodyChanged(*this);
}

}  // namespace ts
