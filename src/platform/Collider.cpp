#include "platform/Collider.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace ts {

Collider::Collider() { Engine::get().physics().add(*this); }
Collider::~Collider() {
    if (Engine::exists()) Engine::get().physics().remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().getComponent<Rigidbody>()) return rb;
    return nullptr;
}

void Collider::worldBounds(glm::vec3& mn, glm::vec3& mx) const {
    const glm::mat4 m = transform().localToWorld();
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    const glm::vec3 h = size * 0.5f;
    // Extent of a transformed box: |M| times the half size.
    glm::vec3 e;
    for (int i = 0; i < 3; ++i)
        e[i] = std::fabs(m[0][i]) * h.x + std::fabs(m[1][i]) * h.y + std::fabs(m[2][i]) * h.z;
    mn = c - e;
    mx = c + e;
}

}  // namespace ts
