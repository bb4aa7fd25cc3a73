/*
 * Keeps a box registered with the trigger world from construction to destruction and reports
 * changes of shape, trigger flag or enabled state to it; bounds and body are worked out afresh on
 * each request.
 */
#include "platform/Collider.h"

#include "platform/BoxBounds.h"
#include "platform/EngineExists.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/TriggerWorld.h"

namespace ts {

Collider::Collider() { Physics().add(*this); }
Collider::~Collider() {
    // Skipped once the engine is gone, as there is then no world to leave.
    if (EngineExists()) Physics().remove(*this);
}

void Collider::setCenter(const glm::vec3& c) {
    center_ = c;
    changed();
}

void Collider::setSize(const glm::vec3& s) {
    size_ = s;
    changed();
}

void Collider::setTrigger(bool on) {
    isTrigger_ = on;
    changed();
}

void Collider::onEnabledChanged() { changed(); }

void Collider::changed() {
    if (EngineExists()) Physics().colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().getComponent<Rigidbody>()) return rb;
    return nullptr;
}

void Collider::worldBounds(glm::vec3& mn, glm::vec3& mx) const {
    const glm::mat4 m = transform().localToWorld();
    // The fourth column is the translation and the upper 3x3 holds rotation and scale: an
    // unrotated size of 2 scaled by 3 spans 6.
    boxBounds(glm::mat3(m), glm::vec3(m[3]), center_, size_, mn, mx);
}

}  // namespace ts
