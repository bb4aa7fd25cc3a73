#pragma once
// A small window into the running game for the browser test, as `Module.tallstackDebug`:
//   state()      frame count, screen size and the pointer as the browser moved it (held, x, y,
//                press and release counts; ui: the press belongs to a UI control)
//   run(line)    runs an automation-protocol line between frames; a promise of its replies
//                (a line over 64 KiB, or one with a lone surrogate, fails with the reason)
//   haptic(kind) pulses a haptic kind by name ("light", "success", ...)
//   audio()      the page's audio state; suspendAudio() suspends it as a phone call does
namespace ts {

class Engine;
class WebAutomationBridge;

void installWebTestHook(Engine& engine, WebAutomationBridge& automation);

}  // namespace ts
