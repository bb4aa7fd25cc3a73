#pragma once
// The outside SDKs the game calls, in their test forms, and the sound service.
#include <memory>

#include "platform/audio/SoundPlayer.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalClock.h"
#include "platform/services/SocialSdk.h"

namespace ts {

struct Services {
    Haptics haptics;
    SoundPlayer sound;
    LocalClock clock;
    AnalyticsSdk analytics;
    SocialSdk social{analytics};
    AttributionSdk attribution{analytics};
    std::unique_ptr<AdNetwork> ads;  // set by the app (the test ad network by default)
};

// The running engine's Services (platform/Engine.cpp).
Services& Sdks();

}  // namespace ts
