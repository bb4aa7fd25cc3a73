#pragma once
// The run screens' calls on the ad glue. A scene started on its own has no ad glue: then no
// interstitial is due and a rewarded video is as if none were available.
#include "services/ADManager.h"

class ScreenAds {
public:
    static bool IntervalOver();
    static bool InterstitialReady();
    // Shows an interstitial and starts the interval again.
    static void ShowInterstitial();
    // No video: the shop's input lock that the offer set is lifted again.
    static void ShowRewarded(ADManager::Buttons reason);
};
