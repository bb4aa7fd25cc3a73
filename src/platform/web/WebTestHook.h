#pragma once
// A small window into the running game for the browser test, as `Module.tallstackDebug`:
// state() gives the frame count, screen size and pointer state; setPref(key, text) and
// pref(key) write and read a string preference through the engine's store; haptic(kind)
// pulses a haptic kind by name ("light", "success", ...).
namespace ts {

class Engine;

void installWebTestHook(Engine& engine);

}  // namespace ts
