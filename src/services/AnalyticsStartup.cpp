/*
 * Reports the SDK's start-up events in a fixed order at the end of a frame; the hook's own `done`
 * flag makes later calls return.
 */
#include "services/AnalyticsStartup.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"

void startAnalyticsSdk(ts::Engine& engine, bool remoteConfigLoaded) {
    engine.addEndOfFrameHook([&engine, remoteConfigLoaded, done = false]() mutable {
        if (done) return;
        done = true;
        ts::AnalyticsSdk& sdk = engine.services().analytics;
        sdk.notifyInitialized();
        sdk.notifyOpen(false);
        if (remoteConfigLoaded) sdk.notifyRemoteConfigLoaded();
    });
}
