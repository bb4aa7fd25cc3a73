#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"

namespace ts {

void registerTimeCommands(AutomationProtocol& protocol, Engine& engine) {
    protocol.registerCommand("frames", [](const CommandArgs& a) {
        const auto n = a.size() == 1 ? parseInteger(a[0]) : std::nullopt;
        if (!n || *n < 0 || *n > 100000000) return CommandResult::fail("usage: frames N (a whole number >= 0)");
        return CommandResult::frames(static_cast<int>(*n));
    });

    // Unscaled time, so a paused game (time scale 0) cannot hang a script.
    protocol.registerCommand("wait", [&engine](const CommandArgs& a) {
        const auto s = a.size() == 1 ? parseNumber(a[0]) : std::nullopt;
        if (!s || *s < 0) return CommandResult::fail("usage: wait S (seconds >= 0)");
        const double end = engine.time().unscaledTime() + *s - 1e-6;
        if (engine.time().unscaledTime() >= end) return CommandResult::ok();
        return CommandResult::until([&engine, end] { return engine.time().unscaledTime() >= end; });
    });

    protocol.registerCommand("clock", [&engine](const CommandArgs& a) {
        const auto s = a.size() == 1 ? parseNumber(a[0]) : std::nullopt;
        if (!s) return CommandResult::fail("usage: clock S (seconds, negative moves it back)");
        engine.services().clock.shift(*s);
        return CommandResult::ok();
    });
}

}  // namespace ts
