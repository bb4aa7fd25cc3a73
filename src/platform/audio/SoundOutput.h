#pragma once
// Where the registered sounds are heard: the audio device (OpenAlOutput on the desktop,
// WebAudioOutput in the page), or a test's recorder.
#include <cstddef>
#include <memory>
#include <string>

namespace ts {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `sound` is the registry's index, `step` the sound's streak step, 0 .. streakSteps - 1.
    virtual void play(size_t sound, int step) = 0;
    virtual void setMusicPlaying(bool on) = 0;
};

class Engine;

// The platform's audio device with every sound loaded, or no output with `why` saying what
// failed. `device` names it, `bytes` is what its sounds hold.
struct OpenedSound {
    std::unique_ptr<SoundOutput> output;
    std::string device;
    size_t bytes = 0;
};
OpenedSound openSoundDevice(std::string& why);

// Hands the engine's sound service the audio device. Headless runs, and machines with no
// device, log one line and go on silent (the service still records what it would play).
void startSound(Engine& engine, bool headless);

}  // namespace ts
