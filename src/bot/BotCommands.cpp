/*
 * One bot is shared by an end-of-frame hook that drives it, a command that sets its mode and a
 * state field that reports it. Each lambda holds a shared pointer that keeps the bot alive; the
 * engine is held by reference and must outlive the hook and the command.
 */
#include "bot/BotCommands.h"

#include <memory>

#include "bot/LevelBot.h"
#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"

void registerBotCommands(ts::AutomationProtocol& protocol, ts::Engine& engine) {
    auto bot = std::make_shared<LevelBot>();
    engine.addEndOfFrameHook([bot, &engine] { bot->afterFrame(engine); });
    protocol.registerCommand("bot", [bot, &engine](const ts::CommandArgs& a) {
        static const struct {
            const char* word;
            LevelBot::Mode mode;
        } kModes[] = {{"on", LevelBot::Mode::Steer}, {"off", LevelBot::Mode::Off}, {"careless", LevelBot::Mode::Careless}};
        if (a.size() == 1)
            for (const auto& m : kModes)
                if (a[0] == m.word) {
                    // Once off, the bot's afterFrame() returns at once and would leave its press
                    // held down. A repeated off queues nothing.
                    if (m.mode == LevelBot::Mode::Off && bot->mode() != LevelBot::Mode::Off) engine.input().queueRelease();
                    bot->setMode(m.mode);
                    return ts::CommandResult::ok();
                }
        return ts::CommandResult::fail("usage: bot on|off|careless");
    });
    protocol.registerStateField("bot", [bot]() -> ts::Json {
        switch (bot->mode()) {
            case LevelBot::Mode::Steer: return "on";
            case LevelBot::Mode::Careless: return "careless";
            case LevelBot::Mode::Off: break;
        }
        return "off";
    });
}
