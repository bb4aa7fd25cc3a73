#pragma once
// One synthesised sound as a row of parameters: a note, or a short run of notes, of one
// oscillator under an attack-decay envelope, with an optional pitch sweep, a brighter partial
// and soft noise. SoundSynth renders every row; SoundPlayer reads the last three fields.
#include <array>
#include <cstdint>

namespace ts {

enum class Wave : uint8_t {
    Sine,
    Triangle,
    Square,  // its first three harmonics only: round, never buzzy
    Noise,   // white noise low-passed at the note's pitch: a hiss, a whoosh
};

struct SoundDef {
    const char* name = "";    // how the automation protocol lists it
    Wave wave = Wave::Sine;
    float pitch = 440.0f;     // Hz of the first note
    float sweep = 1.0f;       // pitch ratio reached at the end of each note (2: glides an octave up)
    float attack = 0.004f;    // seconds to full level: a few ms, so no note starts with a click
    float decay = 0.1f;       // seconds for the level to fall to a third after the attack
    float length = 0.2f;      // seconds each note lasts; its last 6 ms fade out
    float shimmer = 0.0f;     // share of a partial an octave up that dies away twice as fast (a bell)
    float noise = 0.0f;       // share of noise coloured by the pitch (the breath of a whoosh, a thud)
    float gain = 0.3f;        // peak level of one note (1 is full scale)
    std::array<int8_t, 6> notes{};  // semitones above `pitch` of each note, in turn
    uint8_t noteCount = 1;
    float noteStep = 0.0f;    // seconds from one note's start to the next
    float merge = 0.0f;       // a request this soon after the previous one adds nothing
    float streakWindow = 0.0f;  // plays closer together than this climb the streak (0: none)
    uint8_t streakSteps = 1;    // pitch steps the streak climbs, along the major pentatonic scale
};

}  // namespace ts
