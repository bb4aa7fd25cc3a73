/*
 * Asks `away` after each frame and moves the objects only when the answer differs from the last
 * one, so a slide is started once per change. Shown objects rest at local y 0, and hidden ones
 * wait inactive at kLift.
 */
#include "screens/UiGiveWay.h"

#include "platform/TweenEngine.h"

namespace {

constexpr float kLift = 320.0f;  // canvas units: past the top edge from the top row
constexpr float kSlide = 0.3f;

}  // namespace

std::function<bool()> UiGiveWay::whileShown(ts::Ref<ts::GameObject> shown) {
    return [shown] {
        const ts::GameObject* go = shown.get();
        return go && go->activeInHierarchy();
    };
}

void UiGiveWay::onAfterFrame() {
    const bool out = away && away();
    const bool first = !placed_;
    placed_ = true;
    if (out == away_) return;
    away_ = out;
    for (const auto& ref : objects) {
        ts::GameObject* go = ref.get();
        if (!go) continue;
        ts::Transform& t = go->transform();
        // An earlier slide may still be running on this object, and both would drive its local y.
        ts::Tweens().killTarget(*go);
        if (out && first) {
            glm::vec3 up = t.localPosition();
            up.y = kLift;
            t.setLocalPosition(up);
            go->setActive(false);
        } else if (out) {
            ts::TweenDef up = ts::TweenDef::moveLocalAxis(t, ts::Axis::Y, kLift, kSlide);
            up.ease = ts::Ease::InBack;
            ts::Tweens().start(up).onComplete([ref] {
                // Hidden only once the slide has ended, or the movement would not be seen.
                if (ts::GameObject* g = ref.get()) g->setActive(false);
            });
        } else {
            go->setActive(true);
            ts::TweenDef down = ts::TweenDef::moveLocalAxis(t, ts::Axis::Y, 0.0f, kSlide);
            down.ease = ts::Ease::OutBack;
            ts::Tweens().start(down);
        }
    }
}
