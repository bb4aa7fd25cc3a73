#pragma once
// A piece attached to a GameObject. Behaviours add the lifecycle moments.
#include <cstdint>
#include <type_traits>

#include "platform/Object.h"

namespace ts {

class GameObject;
class Transform;
class Collider;
class Behaviour;

// One address per component class: what a final class is told apart by without a cast.
template <class T>
inline constexpr char kComponentType = 0;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // True while the component can act: enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // This component as a T, or nullptr, told apart by the class recorded when it was attached.
    // A class that is not final is found through its subclasses only if it says so in its
    // public part with TS_FOUND_BY_BASE (the compiler asks for one or the other).
    template <class T>
    T* as();

    // This component as the class whose kComponentType is `type`, where that class is a base
    // of the one it was made as and declared TS_FOUND_BY_BASE; else nullptr.
    virtual Component* asBase(const void* /*type*/) { return nullptr; }

protected:
    Component() = default;
    virtual void onEnabledChanged() {}

private:
    friend class GameObject;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    const void* type_ = nullptr;  // kComponentType of the class it was made as
    bool enabled_ = true;
    bool behaviour_ = false;
};

// Scripted component: the frame loop calls these moments.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = true; }

    virtual void onCreate() {}        // when the object first becomes active
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}         // before its first frame
    virtual void onStep() {}          // every physics step
    virtual void onUpdate() {}        // every frame
    virtual void onAfterFrame() {}    // after every frame's updates and tweens
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerLeave(Collider&) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}
    virtual void onDestroy() {}

    // The per-frame moments a class overrides, as bits: the frame loop skips the rest unasked.
    struct Moments {
        static constexpr uint8_t step = 1, update = 2, afterFrame = 4, all = 7;
    };
    template <class T>
    static constexpr uint8_t momentsOf() {
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::onStep), void (Behaviour::*)()>) m |= Moments::step;
        if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>) m |= Moments::update;
        if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), void (Behaviour::*)()>) m |= Moments::afterFrame;
        return m;
    }

protected:
    // For a behaviour that finds, once made, that some of its class's frame moments have
    // nothing to do for it: the frame loop stops calling them.
    void skipMoments(uint8_t moments);

private:
    friend class GameObject;
    friend class SceneManager;
    void onEnabledChanged() override;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    uint8_t moments_ = Moments::all;
    size_t listSlot_ = 0;  // index in the scene's behaviour list
};

template <class T>
T* Component::as() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, Component>)
        return this;
    else if constexpr (std::is_same_v<U, Behaviour>)
        return behaviour_ ? static_cast<Behaviour*>(this) : nullptr;
    else if constexpr (std::is_final_v<U>)
        return type_ == &kComponentType<U> ? static_cast<T*>(this) : nullptr;
    else {
        static_assert(std::is_same_v<decltype(&U::asBase), Component* (U::*)(const void*)>,
                      "a component class looked up by type is final or declares TS_FOUND_BY_BASE");
        if (type_ == &kComponentType<U>) return static_cast<T*>(this);
        return static_cast<T*>(asBase(&kComponentType<U>));
    }
}

// In the public part of a non-final component class `Class` derived from `Parent`: its
// subclasses are found by it.
#define TS_FOUND_BY_BASE(Class, Parent)                                            \
    ::ts::Component* asBase(const void* type) override {                           \
        return type == &::ts::kComponentType<Class> ? this : Parent::asBase(type); \
    }

}  // namespace ts
