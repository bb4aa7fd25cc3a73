#pragma once
// The game's part of the automation protocol: the `state` fields (and, later, the
// commands) that only the game can answer. Readers never create a manager.
namespace ts {
class AutomationProtocol;
}

void registerGameAutomation(ts::AutomationProtocol& protocol);
