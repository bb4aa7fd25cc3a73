#pragma once
// What ADManager asks of the game above it, wired by the scene: the routes of the rewarded
// reasons (indexed by ADManager::Buttons), the level number the events carry, input back on
// after a request that showed nothing, and the banner's stand-in image.
#include "services/Hook.h"
#include "services/RewardRoute.h"

struct AdHooks {
    const RewardRoute* routes = nullptr;
    int routeCount = 0;
    Hook<int()> shownLevel{1};  // 1-based
    Hook<void()> inputOn;
    Hook<void(bool shown)> bannerImage;  // shown while the banner is on
};
