#pragma once
// The analytics SDK starting by itself: after the first frame (once VantorSdk has
// subscribed) it reports initialised, opened (no consent needed) and, when a remote
// configuration was loaded, remote configuration loaded.
namespace ts {
class Engine;
}

void startAnalyticsSdk(ts::Engine& engine, bool remoteConfigLoaded);
