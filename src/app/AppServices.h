#pragma once
// The outside services as the app sets them up: the settings file (checked), the test ad
// network with the automation `ad` commands, the remote configuration file and the
// analytics SDK's own start.
#include <string>

struct AppOptions;
struct GameSceneOptions;
namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

// "" or the one-line start-up error (a bad setting is named, never shown).
std::string startAppServices(const AppOptions& options, ts::Engine& engine, ts::AutomationProtocol& automation,
                             GameSceneOptions& scenes);
