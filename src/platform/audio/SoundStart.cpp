/*
 * Tries to open the audio device and moves its output into the engine's sound service; without one
 * it logs the reason and sets no output.
 */
#include <chrono>
#include <string>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/audio/SoundOutput.h"
#include "platform/services/Services.h"

namespace ts {

void startSound(Engine& engine, bool headless) {
    // This reason is for headless runs; otherwise the string goes to openSoundDevice, which puts
    // its own failure there.
    std::string why = "a headless run";
    if (!headless) {
        const auto start = std::chrono::steady_clock::now();
        if (OpenedSound opened = openSoundDevice(why); opened.output) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            engine.log().info("Sound: playing on " + opened.device + " (" + std::to_string(opened.bytes / 1024) +
                              " KB of sound synthesised in " + std::to_string(static_cast<int>(ms)) + " ms)");
            engine.services().sound.setOutput(std::move(opened.output));
            return;
        }
    }
    engine.log().info("Sound: no audio device (" + why + "); the game plays silently");
}

}  // namespace ts
