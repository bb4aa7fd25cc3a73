#pragma once
// The outside services as the app sets them up: the settings file (checked), the test ad
// network with the automation `ad` commands, the remote configuration file and the
// analytics SDK's own start.
#include <memory>
#include <string>

#include "services/ServiceSettings.h"

class LiveClient;
struct AppOptions;
struct GameSceneOptions;
namespace ts {
class AutomationProtocol;
class Engine;
class LiveTransport;
}  // namespace ts

// What the services start from. Read before the app writes anything, so a start refused here
// leaves the data folder (the last session's log above all) as it was.
struct AppServiceSetup {
    ServiceSettings settings;
    std::string remoteConfigFile;  // "" when there is none
    std::string liveServer;  // --live, checked; "" when the page's live.json names it
};

// "" or the one-line start-up error (a bad setting is named, never shown).
std::string readAppServiceSetup(const AppOptions& options, AppServiceSetup& setup);

void startAppServices(AppServiceSetup setup, ts::Engine& engine, ts::AutomationProtocol& automation,
                      GameSceneOptions& scenes);

// The live client on `transport`, started after the SDK's own start.
std::unique_ptr<LiveClient> startLiveClient(ts::Engine& engine, std::unique_ptr<ts::LiveTransport> transport,
                                            const std::string& server);
