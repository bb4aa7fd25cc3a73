/*
 * Looks the wallet up afresh at each query, so no pointer to it is kept between scenes.
 */
#include "app/UiAutomation.h"

#include "core/CurrencyManager.h"
#include "platform/automation/AutomationProtocol.h"

void registerScreenAutomation(ts::AutomationProtocol& protocol) {
    protocol.registerStateField("coins", []() -> ts::Json {
        auto* wallet = CurrencyManager::Existing();
        return wallet ? ts::Json(wallet->Currentcoin) : ts::Json(nullptr);
    });
}
