/*
 * Ties one LevelBot to the engine and the automation protocol. The end-of-frame hook, the command
 * and the state field share it through a shared_ptr, so it lives as long as any of them holds it.
 * The command picks the mode, and the hook does the playing.
 */
#include "bot/BotCommands.h"

#include <memory>
#include <string>

#include "bot/LevelBot.h"
#include "platform/Engine.h"
#include "platform/PointerInput.h"
#include "platform/automation/AutomationProtocol.h"

namespace {

const struct {
    const char* word;
    LevelBot::Mode mode;
} kModes[] = {{"on", LevelBot::Mode::Steer},
              {"off", LevelBot::Mode::Off},
              {"careless", LevelBot::Mode::Careless},
              {"human", LevelBot::Mode::Human}};

// A whole number 0..2^32-1 and nothing else.
bool readSeed(const std::string& text, unsigned& seed) {
    // Ten digits at most keep stoull from overflowing; 4294967296 still gets past here and fails
    // the range check below.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long long n = std::stoull(text);
    if (n > 0xffffffffull) return false;
    seed = static_cast<unsigned>(n);
    return true;
}

}  // namespace

void registerBotCommands(ts::AutomationProtocol& protocol, ts::Engine& engine) {
    auto bot = std::make_shared<LevelBot>();
    engine.addEndOfFrameHook([bot, &engine] { bot->afterFrame(engine); });
    protocol.registerCommand("bot", [bot, &engine](const ts::CommandArgs& a) {
        const char* usage = "usage: bot on|off|careless|human [SEED]";
        if (a.size() < 1 || a.size() > 2) return ts::CommandResult::fail(usage);
        for (const auto& m : kModes) {
            if (a[0] != m.word) continue;
            unsigned seed = 1;
            // Only human mode takes a seed: "on 5" fails, while "human" alone plays with seed 1.
            if (a.size() == 2 && (m.mode != LevelBot::Mode::Human || !readSeed(a[1], seed)))
                return ts::CommandResult::fail(usage);
            // In Off mode afterFrame returns at once and can't lift the finger, so the release is
            // queued here, before the mode changes.
            if (m.mode == LevelBot::Mode::Off && bot->mode() != LevelBot::Mode::Off) engine.input().queueRelease();
            bot->setMode(m.mode, seed);
            return ts::CommandResult::ok();
        }
        return ts::CommandResult::fail(usage);
    });
    protocol.registerStateField("bot", [bot]() -> ts::Json {
        for (const auto& m : kModes)
            if (m.mode == bot->mode()) return m.word;
        return "off";
    });
}
