#pragma once
// A body moved by its velocity each physics step (kinematic bodies are moved by code).
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace ts {

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    glm::vec3 velocity{0.0f};
    bool isKinematic = false;

private:
    friend class TriggerWorld;
    uint32_t slot_ = UINT32_MAX;  // its place in the world's body list, for O(1) removal
};

}  // namespace ts
