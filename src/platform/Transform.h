#pragma once
// Position, rotation and scale in a parent/child hierarchy.
// Euler angles are degrees, applied Z, then X, then Y (yaw last), reported in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"

namespace ts {

class Transform : public Component {
public:
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world pose stays, otherwise the local one does.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_.at(i); }

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) { localRotation_ = q; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& e) { localRotation_ = fromEuler(e); }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(const glm::vec3& e) { setRotation(fromEuler(e)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::mat4 localToWorld() const;
    glm::mat4 localMatrix() const;

    void lookAt(const glm::vec3& worldTarget);

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
};

}  // namespace ts
