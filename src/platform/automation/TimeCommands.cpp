/*
 * Registers the commands that let a script pass time: a number of frames, a span of seconds, or a
 * shift of the local clock. The first two answer with a result that holds the script until the
 * frames or seconds have gone by, while the clock shift takes effect within the command.
 */
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/WholeNumber.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/services/Services.h"

namespace ts {

void registerTimeCommands(AutomationProtocol& protocol, Engine& engine) {
    protocol.registerCommand("frames", [](const CommandArgs& a) {
        const auto n = a.size() == 1 ? parseWholeNumber(a[0]) : std::nullopt;
        // The upper bound also keeps the cast to int below within range.
        if (!n || *n < 0 || *n > 100000000) return CommandResult::fail("usage: frames N (a whole number >= 0)");
        return CommandResult::frames(static_cast<int>(*n));
    });

    // Unscaled time, so a paused game (time scale 0) cannot hang a script. The bound keeps a
    // wait inside what `frames` takes (60 million frames headless).
    protocol.registerCommand("wait", [&engine](const CommandArgs& a) {
        const auto s = a.size() == 1 ? parseNumber(a[0]) : std::nullopt;
        if (!s || *s < 0 || *s > 1000000) return CommandResult::fail("usage: wait S (seconds, 0 to 1000000)");
        // The microsecond of slack lets a sum of frame times that lands just short still count. At
        // time 2, a wait of 0.5 ends from 2.499999 on, and a wait of 0 is over at once.
        const double end = engine.time().unscaledTime() + *s - 1e-6;
        if (engine.time().unscaledTime() >= end) return CommandResult::ok();
        // The end time is captured by value because the condition is tested after this call has
        // returned.
        return CommandResult::until([&engine, end] { return engine.time().unscaledTime() >= end; });
    });

    protocol.registerCommand("clock", [&engine](const CommandArgs& a) {
        const auto s = a.size() == 1 ? parseNumber(a[0]) : std::nullopt;
        if (!s) return CommandResult::fail("usage: clock S (seconds, negative moves it back)");
        LocalClock& clock = engine.services().clock;
        // A refused shift fails the command, and the message gives the offset the clock has now.
        if (!clock.shift(*s))
            return CommandResult::fail("clock: " + a[0] + " s would take the clock more than 100 years from real time" +
                                       " (it is " + Json(clock.offsetSeconds()).dump() + " s off now)");
        return CommandResult::ok();
    });
}

}  // namespace ts
