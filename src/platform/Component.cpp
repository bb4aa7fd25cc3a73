/*
 * Turns real changes of a component's enabled flag into a notification, which for a behaviour
 * means activation or deactivation in the scene.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace ts {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    onEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Behaviour::skipMoments(uint8_t moments) {
    // Bits are only cleared here: 7 without update (2) leaves 5.
    moments_ = static_cast<uint8_t>(moments_ & ~moments);
    Scenes().onMomentsChanged(*this);
}

void Behaviour::onEnabledChanged() {
    // Under an inactive object only the flag changes.
    if (!gameObject().activeInHierarchy()) return;
    auto& scenes = Scenes();
    if (enabled())
        scenes.activate(*this);
    else
        scenes.deactivate(*this);
}

}  // namespace ts
