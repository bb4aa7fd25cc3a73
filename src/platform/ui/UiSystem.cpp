/*
 * Turns pointer presses and releases into button clicks. The hook added by install runs update,
 * which does nothing on frames without a press or release; otherwise it maps the pointer to canvas
 * units and asks hitTest what lies there. A press remembers its button in pressed_, and the
 * release tests the point again before clicking.
 */
#include "platform/ui/UiSystem.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiInputDispatcher.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

bool takesRays(const GameObject& go) {
    if (auto* b = go.getComponent<Button>(); b && b->enabled()) return true;
    auto* img = go.getComponent<Image>();
    return img && img->enabled() && img->raycastTarget;
}

Button* nearestButton(const GameObject& go) {
    // Starts at the object itself, so an icon inside a button presses that button; a disabled
    // Button is passed over for one further up.
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (auto* b = t->gameObject().getComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}

}  // namespace

void UiSystem::install(Engine& engine) {
    engine.addInputHook([this, &engine] { update(engine); });
}

bool UiSystem::inputEnabled(const SceneManager& scenes) {
    // The count includes dispatchers on inactive objects, so a deactivated one is not mistaken for
    // a scene without any.
    if (UiInputDispatcher::liveCount() == 0) return true;
    auto* d = scenes.findObjectOfType<UiInputDispatcher>();
    return d && d->enabled();
}

UiSystem::Hit UiSystem::hitTest(const SceneManager& scenes, glm::vec2 canvasPoint) {
    // Refilled on every call, so pointers left from an earlier press are never followed.
    collectUiDrawOrder(scenes, order_);
    // The list is bottom-most first, so walking it backwards makes the first match the topmost.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        UiRect* r = *it;
        if (!takesRays(r->gameObject()) || !r->canvasRect().contains(canvasPoint)) continue;
        return {r, nearestButton(r->gameObject())};
    }
    return {};
}

void UiSystem::update(Engine& engine) {
    PointerInput& in = engine.input();
    if (!in.rawPressedThisFrame() && !in.rawReleasedThisFrame()) return;
    // With input off, a release still clears the pressed state below but does not click.
    const bool on = inputEnabled(engine.scenes());
    const glm::vec2 at = Canvas::current().toCanvas(in.position());

    if (in.rawPressedThisFrame() && on) {
        const Hit hit = hitTest(engine.scenes(), at);
        // Clicks at once and returns before claimForUi and pressed_, so the press is not claimed
        // here and its release does not click again.
        if (hit.button && hit.button->firesOnPress) {
            if (hit.button->interactable) {
                ++hit.button->pressesTaken;
                hit.button->click();
            }
            return;
        }
        if (hit.target) in.claimForUi();
        if (hit.button && hit.button->interactable) {
            ++hit.button->pressesTaken;
            hit.button->pressed = true;
            pressed_ = hit.button;
        }
    }
    // Not an else: a press and release within one frame set pressed_ above and click here.
    if (in.rawReleasedThisFrame()) {
        Button* b = pressed_.get();
        pressed_.reset();
        if (!b) return;
        const bool kept = b->pressed;  // false: a drag took the press (a page turned)
        b->pressed = false;
        // The click needs the release over the same button, still live and willing.
        if (kept && on && b->isActiveAndEnabled() && b->interactable && hitTest(engine.scenes(), at).button == b)
            b->click();
    }
}

}  // namespace ts
