#pragma once
// The commands and `state` fields the engine itself can answer, in groups by file.
// The app registers them all; features add their own afterwards.
namespace ts {

class AutomationProtocol;
class Engine;

void registerPlatformCommands(AutomationProtocol& protocol, Engine& engine);

void registerTimeCommands(AutomationProtocol& protocol, Engine& engine);     // frames, wait, clock
void registerSceneCommands(AutomationProtocol& protocol, Engine& engine);    // state, object, load, reload, focus, quit
void registerPointerCommands(AutomationProtocol& protocol, Engine& engine);  // press, move, release, tap
void registerPrefCommands(AutomationProtocol& protocol, Engine& engine);     // pref, setpref, clearprefs
void registerServiceCommands(AutomationProtocol& protocol, Engine& engine);  // remote, ad, events, haptics, sounds, log

}  // namespace ts
