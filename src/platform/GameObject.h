#pragma once
// A named, tagged object in the scene with a Transform and a list of components.
// Created and owned by the SceneManager; refer to it through Ref<GameObject>.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/StringArg.h"
#include "platform/Transform.h"

namespace ts {

class Prefab;

class GameObject : public Object {
public:
    // A new object in the active scene (active, at the origin, no parent).
    static GameObject& create(StringArg name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return active_; }
    // Kept up to date by setActive, re-parenting and destroy, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // Survives scene loads (only meaningful for root objects).
    void keepAcrossLoads() { persistent_ = true; }
    bool persistent() const { return persistent_; }
    bool pendingDestroy() const { return pendingDestroy_; }
    // This object or one of its ancestors waits for the end-of-frame destroy.
    bool pendingDestroyInHierarchy() const { return doomed_; }

    // The template this object was built from, so it can be instantiated again.
    const Prefab* sourcePrefab() const { return prefab_; }
    void setSourcePrefab(const Prefab* p) { prefab_ = p; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->type_ = &kComponentType<T>;
        if constexpr (std::is_base_of_v<Behaviour, T>) ref.moments_ = Behaviour::momentsOf<T>();
        attach(std::move(c));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = c->template as<T>()) return t;
        return nullptr;
    }

    // Depth-first: this object first, then its children in order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = c->template as<T>()) out.push_back(t);
        for (Transform* ch : transform_->children())
            ch->gameObject().getComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class SceneManager;
    friend class Component;
    friend class Transform;
    GameObject(std::string name);
    void attach(std::unique_ptr<Component> c);
    void detach(Component& c);  // destroys the component now
    void propagateActive(bool becameActive);
    // Recomputes the two hierarchy flags from the parent's, down the tree while they change.
    void refreshHierarchy();

    // What the frame loop reads of every object first, in the object's first cache line.
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    bool doomed_ = false;  // pendingDestroy_ here or up the tree
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    const Prefab* prefab_ = nullptr;
    size_t sceneSlot_ = 0;  // index in the scene's object list, renumbered when it compacts
};

// Switches the object on or off while it exists; an empty handle is left alone.
inline void show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}

}  // namespace ts
