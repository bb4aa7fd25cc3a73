#pragma once
// A piece attached to a GameObject. Behaviours add the lifecycle moments.
#include "platform/Object.h"

namespace ts {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // True while the component can act: enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    virtual void onEnabledChanged() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

// Scripted component: the frame loop calls these moments.
class Behaviour : public Component {
public:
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

private:
    friend class GameObject;
    friend class SceneManager;
    void onEnabledChanged() override;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    size_t listSlot_ = 0;  // index in the scene's behaviour list
};

}  // namespace ts
