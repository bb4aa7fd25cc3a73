#pragma once
// Object template: a named builder that makes a fresh hierarchy each time.
// Objects built from one remember it, so an existing object can be instantiated again.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace ts {

class GameObject;
class Transform;

class Prefab {
public:
    // The builder makes the root (and its children) at the template's own pose.
    using Builder = std::function<GameObject&(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    // At the template's own position and rotation.
    GameObject& instantiate(Transform* parent = nullptr) const;
    GameObject& instantiate(const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder build_;
};

// A copy of an existing object, built again from its template.
GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace ts
