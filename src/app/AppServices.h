#pragma once
// The outside services as the app sets them up: the settings file (checked), the test ad
// network with the automation `ad` commands, the remote configuration file and the
// analytics SDK's own start.
#include <string>

#include "services/ServiceSettings.h"

struct AppOptions;
struct GameSceneOptions;
namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

// What the services start from. Read before the app writes anything, so a start refused here
// leaves the data folder (the last session's log above all) as it was.
struct AppServiceSetup {
    ServiceSettings settings;
    std::string remoteConfigFile;  // "" when there is none
};

// "" or the one-line start-up error (a bad setting is named, never shown).
std::string readAppServiceSetup(const AppOptions& options, AppServiceSetup& setup);

void startAppServices(AppServiceSetup setup, ts::Engine& engine, ts::AutomationProtocol& automation,
                      GameSceneOptions& scenes);
