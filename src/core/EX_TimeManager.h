#pragma once
// Fixes the frame rate; its object is the shared target of the timer tweens through
// which the game schedules delayed steps (scaled game time).
#include "platform/TweenEngine.h"
#include "services/Singleton.h"

class EX_TimeManager final : public Singleton<EX_TimeManager> {
public:
    void onCreate() override;

    // A timer tween: this object's x moves toward 0 over `seconds`; chain onComplete/onUpdate.
    static ts::TweenHandle Delay(float seconds, ts::Ease ease = ts::Ease::OutQuad);
};
