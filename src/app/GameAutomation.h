#pragma once
// The game's part of the automation protocol: the `state` fields that only the game can
// answer, and the order of every field. Readers never create a manager.
namespace ts {
class AutomationProtocol;
}

void registerGameAutomation(ts::AutomationProtocol& protocol);
