#pragma once
// The outside services' account configuration and the test ad network's policy, as read
// from the settings file (docs/settings.md). The values are secrets: they go to the SDKs
// and nowhere else, never to a log. Empty when the game runs without a settings file.
#include <array>
#include <string>

#include "platform/services/TestAdNetwork.h"

struct ServiceSettings {
    std::string adAppKey;
    std::string bannerAdUnit, interstitialAdUnit, rewardedAdUnit;
    // The analytics account, checked and kept for its SDK; the test SDK here does not use them,
    // but a settings file that carries them must keep starting the game.
    std::string analyticsGameKey, analyticsSecretKey;
    std::array<std::string, 5> milestoneTokens;  // attribution: saved levels 9, 19, 29, 39, 49
    ts::TestAdPolicy testAds;

    // The settings of this run, set once at start-up (the start scene reads them).
    static const ServiceSettings& current();
    static void use(ServiceSettings settings);
};
