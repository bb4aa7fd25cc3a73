/*
 * Keeps an object's components and its two cached hierarchy flags, and reports behaviours to the
 * scene manager as they come, go or change activity. setActive first refreshes the flags down the
 * tree, then walks it again to run the activation moments.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/SceneManager.h"

namespace ts {

GameObject& GameObject::create(StringArg name, Transform* parent) { return Scenes().create(name, parent); }

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->owner_ = this;
    t->type_ = &kComponentType<Transform>;
    // The transform must stay at index 0: detach refuses to remove that entry and the destructor
    // relies on it going last.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go last-added first; the transform (index 0) last, detaching from the tree.
    while (!components_.empty()) components_.pop_back();
}

// Reads the parent's cached flags, so the parent must be up to date first. An object with active_
// true under an inactive parent gets activeInHierarchy_ false.
void GameObject::refreshHierarchy() {
    const Transform* up = transform_->parent();
    const GameObject* parent = up ? &up->gameObject() : nullptr;
    const bool active = active_ && (!parent || parent->activeInHierarchy_);
    const bool doomed = pendingDestroy_ || (parent && parent->doomed_);
    if (active == activeInHierarchy_ && doomed == doomed_) return;  // the subtree is right already
    activeInHierarchy_ = active;
    doomed_ = doomed;
    transform_->standingChanged();
    for (Transform* ch : transform_->children()) ch->gameObject().refreshHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* b = raw->as<Behaviour>()) Scenes().onBehaviourAttached(*b);
}

void GameObject::detach(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it == components_.end() || it == components_.begin()) return;  // the transform stays
    // Told before the erase, while the behaviour still exists.
    if (auto* b = c.as<Behaviour>()) Scenes().onBehaviourDetached(*b);
    components_.erase(it);
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    const bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
    active_ = on;
    // The whole subtree reads its new state before the first moment runs.
    refreshHierarchy();
    // Under an inactive parent the object was inactive and remains so, hence no moments run.
    if (parentActive) propagateActive(on);
}

void GameObject::propagateActive(bool becameActive) {
    auto& scenes = Scenes();
    for (auto& c : components_)
        if (auto* b = c->as<Behaviour>(); b && b->enabled()) {
            if (becameActive)
                scenes.activate(*b);
            else
                scenes.deactivate(*b);
        }
    // Children snapshot: a moment may re-parent objects.
    std::vector<Transform*> kids = transform_->children();
    // A child switched off by itself is inactive either way, so its whole subtree is skipped.
    for (Transform* ch : kids)
        if (ch->gameObject().active_) ch->gameObject().propagateActive(becameActive);
}

}  // namespace ts
