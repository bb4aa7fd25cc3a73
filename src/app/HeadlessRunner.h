#pragma once
// The frame loop without a window: fixed 1/60 s frames, nothing drawn, commands from
// the script (standard input when none was given), until the script is done or the
// game quits. The app's run then quits the engine, as when a window closes.
#include <iosfwd>

class App;
namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

// Both return the exit status: 1 when any command failed so far, else 0.
int runHeadless(App& app, std::istream& script);
// The loop alone; it can run again with more script on the same engine.
int runHeadless(ts::AutomationProtocol& protocol, ts::Engine& engine, std::istream& script);
