#pragma once
// Where the game's sounds are heard: the audio device (OpenAlOutput), or a test's recorder.
#include "platform/audio/SoundId.h"

namespace ts {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `step` is the sound's streak step, 0 .. streakSteps - 1.
    virtual void play(SoundId id, int step) = 0;
    virtual void setMusicPlaying(bool on) = 0;
};

}  // namespace ts
