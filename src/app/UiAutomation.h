#pragma once
// The screens' part of the automation protocol: the `coins` state field (the wallet's
// balance, null while the scene has no wallet). Readers never create a manager.
namespace ts {
class AutomationProtocol;
}

void registerScreenAutomation(ts::AutomationProtocol& protocol);
