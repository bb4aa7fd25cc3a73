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
    // Set through these, so the trigger world moves only the bodies that move.
    const glm::vec3& velocity() const { return velocity_; }
    bool isKinematic() const { return isKinematic_; }
    void setVelocity(const glm::vec3& v);
    void setKinematic(bool on);

private:
    friend class TriggerWorld;
    void changed();

    glm::vec3 velocity_{0.0f};
    bool isKinematic_ = false;
    uint32_t moving_ = UINT32_MAX;  // its place in the world's list of moving bodies, if there
};

}  // namespace ts
