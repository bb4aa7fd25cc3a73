#include "app/UiAutomation.h"

#include "core/CurrencyManager.h"
#include "platform/automation/AutomationProtocol.h"

void registerScreenAutomation(ts::AutomationProtocol& protocol) {
    protocol.registerStateField("coins", []() -> nlohmann::json {
        auto* wallet = CurrencyManager::Existing();
        return wallet ? nlohmann::json(wallet->Currentcoin) : nlohmann::json(nullptr);
    });
}
