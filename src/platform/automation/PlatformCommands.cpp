/*
 * Fills one protocol with the engine's own commands, group by group; the handlers keep references,
 * so the engine must outlive them.
 */
#include "platform/automation/PlatformCommands.h"

namespace ts {

void registerPlatformCommands(AutomationProtocol& protocol, Engine& engine) {
    registerTimeCommands(protocol, engine);
    registerSceneCommands(protocol, engine);
    registerPointerCommands(protocol, engine);
    registerPrefCommands(protocol, engine);
    registerServiceCommands(protocol, engine);
}

}  // namespace ts
