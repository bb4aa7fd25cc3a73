#pragma once
// Where the registered sounds are heard: the audio device (OpenAlOutput), or a test's recorder.
#include <cstddef>

namespace ts {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `sound` is the registry's index, `step` the sound's streak step, 0 .. streakSteps - 1.
    virtual void play(size_t sound, int step) = 0;
    virtual void setMusicPlaying(bool on) = 0;
};

}  // namespace ts
