#include "app/AppAutomation.h"

#include <chrono>

#include "app/App.h"
#include "app/GameAutomation.h"
#include "bot/BotCommands.h"
#include "platform/automation/PlatformCommands.h"
#include "services/LiveClient.h"

namespace {

// `live` prints where the client stands; `live idle` runs frames until nothing is on its way
// (at most 10 s of real time).
void registerLiveCommand(ts::AutomationProtocol& automation, LiveClient* client) {
    automation.registerCommand("live", [&automation, client](const ts::CommandArgs& a) {
        if (a.size() == 1 && a[0] == "idle") {
            using Clock = std::chrono::steady_clock;
            const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
            if (client->idle()) return ts::CommandResult::ok();
            return ts::CommandResult::until([client, end] { return client->idle() || Clock::now() >= end; });
        }
        if (a.size() != 0) return ts::CommandResult::fail("usage: live, or live idle");
        automation.print(client->status());
        return ts::CommandResult::ok();
    });
}

}  // namespace

void registerAppAutomation(App& app) {
    ts::AutomationProtocol& automation = app.automation();
    ts::registerPlatformCommands(automation, app.engine());
    registerGameAutomation(automation);
#ifndef __EMSCRIPTEN__
    // The level bot plays for tests and tools on the desktop; no browser test drives it.
    registerBotCommands(automation, app.engine());
#endif
    if (LiveClient* client = app.live()) registerLiveCommand(automation, client);
}
