#pragma once
// Feeds script lines to the automation protocol between frames: before a frame it runs
// lines until one needs frames to pass. Every frame loop (headless, window) uses it.
#include <iosfwd>

namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

class ScriptFeeder {
public:
    // `in` may be null: no script, the game just runs.
    ScriptFeeder(ts::AutomationProtocol& protocol, ts::Engine& engine, std::istream* in);

    void beforeFrame();
    void afterFrame();
    // The script has ended and its last command is done (a window keeps running then).
    bool finished() const;

private:
    ts::AutomationProtocol& protocol_;
    ts::Engine& engine_;
    std::istream* in_;
    bool ended_ = false;
};
