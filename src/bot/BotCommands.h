#pragma once
// The automation protocol's `bot on|off|careless`: the level bot plays whatever game scene
// is loaded, through the real pointer, until switched off.
namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

void registerBotCommands(ts::AutomationProtocol& protocol, ts::Engine& engine);
