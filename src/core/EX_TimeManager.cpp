/*
 * Sets the target frame rate and starts each delay as a tween on the one shared instance's
 * transform.
 */
#include "core/EX_TimeManager.h"
#include "platform/GameTime.h"
#include "platform/TweenEngine.h"

void EX_TimeManager::onCreate() { ts::Time().setTargetFrameRate(60); }

ts::TweenHandle EX_TimeManager::Delay(float seconds, ts::Ease ease) {
    ts::TweenDef def = ts::TweenDef::moveAxis(Instance()->transform(), ts::Axis::X, 0.0f, seconds);
    def.ease = ease;
    return ts::Tweens().start(def);
}
