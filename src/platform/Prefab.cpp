/*
 * Builds objects through a stored builder and links each to its prefab, so a live object can be
 * instantiated again.
 */
#include "platform/Prefab.h"

#include "platform/GameObject.h"

namespace ts {

GameObject& Prefab::instantiate(Transform* parent) const {
    // Throws std::bad_function_call when the prefab has no builder.
    GameObject& go = build_(parent);
    go.setSourcePrefab(this);
    return go;
}

GameObject& Prefab::instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
    GameObject& go = instantiate(parent);
    // Set after the build, so this pose replaces the template's.
    go.transform().setPosition(position);
    go.transform().setRotation(rotation);
    return go;
}

GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    const Prefab* p = original.sourcePrefab();
    // Runs the builder afresh: later changes to the original are not carried over.
    if (p) return p->instantiate(position, rotation, parent);
    // An object made by hand has no template: copy what every object has.
    GameObject& go = GameObject::create(original.name(), parent);
    go.setTag(original.tag());
    go.transform().setLocalScale(original.transform().localScale());
    go.transform().setPosition(position);
    go.transform().setRotation(rotation);
    return go;
}

}  // namespace ts
