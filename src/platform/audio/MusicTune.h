#pragma once
// A short looping tune as data: tracks of one note (or rest) per step, each track played by
// one synthesised voice. SoundSynth renders it into a seamless loop.
#include <array>
#include <cstdint>

#include "platform/audio/SoundDef.h"

namespace ts {

struct MusicTune {
    static constexpr int kSteps = 32;    // four bars of eighth notes
    static constexpr int8_t kRest = -1;

    struct Track {
        SoundDef voice;                        // its pitch is unused: each step names its note
        std::array<int8_t, kSteps> steps{};    // MIDI note numbers (60 is middle C), or kRest
    };

    float stepSeconds = 0.25f;
    std::array<Track, 4> tracks{};
};

}  // namespace ts
