/*
 * Asks the ad timer and the ad service whether an interstitial may run, and passes rewarded
 * requests on to ADManager.
 */
#include "screens/ScreenAds.h"

#include "screens/ShopManager.h"
#include "services/AdTimerManager.h"
#include "platform/services/Services.h"

bool ScreenAds::IntervalOver() {
    AdTimerManager* timer = AdTimerManager::Instance.get();
    return timer && timer->canShowAD;
}

bool ScreenAds::InterstitialReady() {
    const auto& ads = ts::Sdks().ads;
    return ads && ads->isInterstitialReady();
}

// Call only after InterstitialReady() returned true, since the ad service is used here without a
// null check.
void ScreenAds::ShowInterstitial() {
    ts::Sdks().ads->showInterstitial();
    if (AdTimerManager* timer = AdTimerManager::Instance.get()) timer->intervalReset();
}

void ScreenAds::ShowRewarded(ADManager::Buttons reason) {
    if (ADManager* ads = ADManager::Instance.get())
        ads->ShowRewardedAD(reason);
    else
        ShopManager::Instance()->ESON();
}
