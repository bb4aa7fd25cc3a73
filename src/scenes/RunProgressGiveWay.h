#pragma once
// Lifts the run's progress (bar and stage row) off the top of the screen once the money
// column is being built: the run is over, and the tower rises where the progress sits.
#include "core/EX_GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/UiRect.h"

class RunProgressGiveWay : public ts::Behaviour {
public:
    void onUpdate() override {
        if (gone_ || !EX_GameManager::Instance()->finishLine) return;
        gone_ = true;
        ts::Ref<ts::UiRect> rect(gameObject().getComponent<ts::UiRect>());
        if (!rect) return;
        ts::TweenDef lift = ts::TweenDef::value(
            [rect] { return rect ? rect->anchoredPosition.y : 0.0f; },
            [rect](float y) {
                if (ts::UiRect* r = rect.get()) r->anchoredPosition.y = y;
            },
            kLift, 0.35f, &gameObject());
        lift.ease = ts::Ease::InBack;
        ts::Tweens().start(lift);
    }

private:
    static constexpr float kLift = 400.0f;  // canvas units: past the top edge, the row included
    bool gone_ = false;
};
