#pragma once
// Keeps the minimum time between interstitials: allowed from the first frame, then
// "Interval" + 5 seconds of game time after each interstitial or finished rewarded video.
#include "platform/GameObject.h"

class AdTimerManager final : public ts::Behaviour {
public:
    static inline ts::Ref<AdTimerManager> Instance;

    float counter = 0.0f;   // seconds left before the next interstitial is allowed
    bool canShowAD = false;

    void onCreate() override;
    void onUpdate() override;
    void intervalReset();
};
