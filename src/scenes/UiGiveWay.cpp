/*
 * Each frame compares whether the watched object is active in the hierarchy with the state last
 * acted on, and starts slides only when the two differ.
 */
#include "scenes/UiGiveWay.h"

#include "platform/Engine.h"

namespace {

constexpr float kLift = 320.0f;  // canvas units: past the top edge from the top row
constexpr float kSlide = 0.3f;

}  // namespace

void UiGiveWay::onAfterFrame() {
    const ts::GameObject* shown = whileShown.get();
    const bool away = shown && shown->activeInHierarchy();
    if (away == away_) return;
    away_ = away;
    for (const auto& ref : objects) {
        ts::GameObject* go = ref.get();
        if (!go) continue;
        ts::Transform& t = go->transform();
        // A slide still under way is dropped first; an old upward slide could otherwise finish
        // after the return and hide the object again.
        ts::Tweens().killTarget(*go);
        if (away) {
            ts::TweenDef up = ts::TweenDef::moveLocalAxis(t, 1, kLift, kSlide);
            up.ease = ts::Ease::InBack;
            ts::Tweens().start(up).onComplete([ref] {
                if (ts::GameObject* g = ref.get()) g->setActive(false);
            });
        } else {
            // Shown before the slide starts, since the way up ended by hiding it.
            go->setActive(true);
            ts::TweenDef down = ts::TweenDef::moveLocalAxis(t, 1, 0.0f, kSlide);
            down.ease = ts::Ease::OutBack;
            ts::Tweens().start(down);
        }
    }
}
