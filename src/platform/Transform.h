#pragma once
// Position, rotation and scale in a parent/child hierarchy.
// Euler angles are degrees, applied Z, then X, then Y (yaw last), reported in [0, 360).
// The world matrix and rotation are kept from one change to the next: a change of the local
// pose or of the parent marks the transform and its subtree stale, and the next reader
// recomputes them (the same products in the same order as composing the chain each time).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"

namespace ts {

class Transform final : public Component {
public:
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world pose stays, otherwise the local one does.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_.at(i); }

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        moved();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        moved();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        moved();
    }
    glm::vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(const glm::vec3& e) { setLocalRotation(fromEuler(e)); }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const {
        if (stale_) refreshWorld();
        return worldRotation_;
    }
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(const glm::vec3& e) { setRotation(fromEuler(e)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    const glm::mat4& localToWorld() const {
        if (stale_) refreshWorld();
        return world_;
    }
    // The inverse of localToWorld, kept the same way: a parent holding many children pays
    // for one inverse however many of them are placed in world space.
    const glm::mat4& worldToLocal() const;
    glm::mat4 localMatrix() const;
    // Changes whenever the world pose or the object's standing in the tree (active in the
    // hierarchy, waiting to be destroyed) may have changed, never while both stay put: a
    // reader that kept something derived from them knows when to derive it again.
    uint32_t version() const { return version_; }

    void lookAt(const glm::vec3& worldTarget);

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class TriggerWorld;
    void standingChanged() {
        ++version_;
        if (watchers_) tellWatchers();
    }
    // The trigger world watches the transforms of colliders: it hears of every version.
    void tellWatchers();
    // A stale transform's subtree is stale too, so marking stops at the first stale one.
    void moved() {
        if (!stale_) markStale();
    }
    void markStale();
    void refreshWorld() const;

    // What every change and most reads touch comes first, the kept world pose after it.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
    uint16_t watchers_ = 0;  // colliders on this object
    uint32_t watchProxy_ = UINT32_MAX;  // the trigger world's box for the only one, if known
    mutable bool stale_ = true;
    mutable bool inverseKept_ = false;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::mat4 inverse_{1.0f};
};

}  // namespace ts
