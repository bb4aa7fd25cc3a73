/*
 * Runs script lines until a command has to wait, the engine is asked to quit or the stream ends;
 * all three are checked again before each line.
 */
#include "app/ScriptFeeder.h"

#include <istream>
#include <string>

#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"

// A null stream counts as ended from the start, so getline never touches it.
ScriptFeeder::ScriptFeeder(ts::AutomationProtocol& protocol, ts::Engine& engine, std::istream* in)
    : protocol_(protocol), engine_(engine), in_(in), ended_(in == nullptr) {}

void ScriptFeeder::beforeFrame() {
    std::string line;
    while (!engine_.quitRequested() && !protocol_.waiting() && !ended_) {
        if (std::getline(*in_, line))
            protocol_.execute(line);
        else
            ended_ = true;
    }
}

bool ScriptFeeder::finished() const { return ended_ && !protocol_.waiting(); }

void ScriptFeeder::afterFrame() { protocol_.afterFrame(); }
