#pragma once
// The commands and `state` fields the engine itself can answer, in groups by file.
// The app registers them all; features add their own afterwards.
#include <memory>

#include "platform/Json.h"

namespace ts {

class AutomationProtocol;
class Engine;
class ScreenRects;
struct ScreenRect;

// help, and every group below.
void registerPlatformCommands(AutomationProtocol& protocol, Engine& engine);

void registerTimeCommands(AutomationProtocol& protocol, Engine& engine);     // frames, wait, clock
// state, object, layout, load, reload, focus, quit
void registerSceneCommands(AutomationProtocol& protocol, Engine& engine, std::shared_ptr<ScreenRects> screen);
// press, move, release, tap
void registerPointerCommands(AutomationProtocol& protocol, Engine& engine);
void registerPrefCommands(AutomationProtocol& protocol, Engine& engine);     // pref, setpref, clearprefs
void registerServiceCommands(AutomationProtocol& protocol, Engine& engine);  // remote, ad, events, haptics, sounds, log

// [x0, y0, x1, y1] in window pixels, to a tenth of one.
Json screenJson(const ScreenRect& r);

}  // namespace ts
