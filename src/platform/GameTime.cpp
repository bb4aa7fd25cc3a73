#include "platform/GameTime.h"

namespace ts {

void GameTime::beginFrame(float unscaledDt) {
    // A long stall (debugger, tab in background) must not explode into hundreds of steps.
    if (unscaledDt > 0.1f) unscaledDt = 0.1f;
    if (unscaledDt < 0) unscaledDt = 0;
    unscaledDelta_ = unscaledDt;
    delta_ = paused_ ? 0.0f : unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += delta_;
    accumulator_ += delta_;
    ++frame_;
}

int GameTime::takeFixedSteps() {
    int n = 0;
    // Small epsilon so 1/60 frames line up with 0.02 steps without drift.
    while (accumulator_ + 1e-9 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++n;
    }
    return n;
}

}  // namespace ts
