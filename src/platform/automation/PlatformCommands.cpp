/*
 * Registers the engine's own automation commands, help here and the others through one function
 * per group, and rounds rectangles for replies. The lambdas hold the protocol and the engine by
 * reference, so both must outlive the registered commands.
 */
#include "platform/automation/PlatformCommands.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/ScreenRects.h"

namespace ts {

void registerPlatformCommands(AutomationProtocol& protocol, Engine& engine) {
    // The list comes from the table itself, so a command is in it as soon as it is registered.
    protocol.registerCommand("help", [&protocol](const CommandArgs& a) {
        if (a.size() != 0) return CommandResult::fail("usage: help");
        Json names = Json::array();
        for (std::string& name : protocol.commandNames()) names.push_back(std::move(name));
        protocol.print({{"commands", std::move(names)}, {"docs", "docs/automation.md"}});
        return CommandResult::ok();
    });
    registerTimeCommands(protocol, engine);
    // Shared ownership lets the scene commands keep this object after the function returns.
    auto screen = std::make_shared<ScreenRects>([&engine] { return engine.resources().filePath(kUiFontMetrics); });
    registerSceneCommands(protocol, engine, screen);
    registerPointerCommands(protocol, engine);
    registerPrefCommands(protocol, engine);
    registerServiceCommands(protocol, engine);
}

Json screenJson(const ScreenRect& r) {
    // Rounding in double makes 12.34 print as 12.3; a float result would show extra digits once
    // widened for JSON.
    auto tenth = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
    return {tenth(r.x0), tenth(r.y0), tenth(r.x1), tenth(r.y1)};
}

}  // namespace ts
