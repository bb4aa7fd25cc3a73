#pragma once
// Box collider. Triggers report enter/leave against other colliders after each step;
// a pair counts when at least one side is a trigger and one side has a rigid body
// (on its own object or an ancestor), never between two colliders of one body.
// The full rules are in TriggerWorld.h.
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace ts {

class Rigidbody;

class Collider final : public Component {
public:
    Collider();
    ~Collider() override;

    // Set through these, so the trigger world looks at a box again only when it changed.
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    bool isTrigger() const { return isTrigger_; }
    void setCenter(const glm::vec3& c);
    void setSize(const glm::vec3& s);
    void setTrigger(bool on);

    // Nearest rigid body on this object or an ancestor, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds of the (possibly rotated, scaled) box.
    void worldBounds(glm::vec3& min, glm::vec3& max) const;

private:
    friend class TriggerWorld;
    void onEnabledChanged() override;
    void changed();

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    bool isTrigger_ = false;
    uint32_t proxy_ = UINT32_MAX;  // its place in the world's list of boxes
};

}  // namespace ts
