#include "core/GameSounds.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/SoundId.h"
#include "platform/audio/SoundRegistry.h"

namespace {

using ts::MusicTune;
using ts::SoundDef;
using ts::Wave;

// Soft and bright, and short: sines and triangles with a bell's partial, a few ms of attack,
// quick decays. Peaks stay near a third of full scale, so a handful of sounds at once (a
// pickup streak over a gate over the tune) still does not clip. Pitches in Hz: 523 C5,
// 587 D5, 659 E5, 784 G5, 988 B5, 1047 C6, 1319 E6.
constexpr SoundDef kSounds[] = {
    {.name = "pickup", .pitch = 659, .sweep = 1.25f, .attack = 0.002f, .decay = 0.05f, .length = 0.11f,
     .shimmer = 0.35f, .gain = 0.32f, .merge = 0.03f, .streakWindow = 0.45f, .streakSteps = 10},
    {.name = "gate_up", .wave = Wave::Triangle, .pitch = 523, .sweep = 1.5f, .attack = 0.005f, .decay = 0.12f,
     .length = 0.22f, .shimmer = 0.3f, .noise = 0.15f, .gain = 0.28f, .notes = {0, 4, 7}, .noteCount = 3,
     .noteStep = 0.05f, .merge = 0.5f},
    {.name = "gate_down", .wave = Wave::Triangle, .pitch = 392, .sweep = 0.7f, .attack = 0.005f, .decay = 0.12f,
     .length = 0.22f, .shimmer = 0.1f, .noise = 0.1f, .gain = 0.28f, .notes = {0, -4, -7}, .noteCount = 3,
     .noteStep = 0.06f, .merge = 0.5f},
    {.name = "atm_deposit", .wave = Wave::Triangle, .pitch = 587, .sweep = 0.9f, .attack = 0.002f, .decay = 0.04f,
     .length = 0.09f, .shimmer = 0.25f, .gain = 0.24f, .merge = 0.03f, .streakWindow = 0.3f, .streakSteps = 6},
    // Low enough to read as a knock, high enough for a phone's small speaker.
    {.name = "hit", .pitch = 330, .sweep = 0.5f, .attack = 0.003f, .decay = 0.09f, .length = 0.28f, .shimmer = 0.3f,
     .noise = 0.45f, .gain = 0.42f, .notes = {0, -5}, .noteCount = 2, .noteStep = 0.09f, .merge = 0.2f},
    // The column lifts a step every 30 ms or so: one tick in three is all an ear can follow.
    {.name = "rise_tick", .wave = Wave::Triangle, .pitch = 440, .attack = 0.001f, .decay = 0.012f, .length = 0.035f,
     .shimmer = 0.2f, .gain = 0.2f, .merge = 0.09f, .streakWindow = 0.9f, .streakSteps = 12},
    {.name = "multiplier", .pitch = 698, .attack = 0.003f, .decay = 0.18f, .length = 0.4f, .shimmer = 0.5f,
     .gain = 0.28f, .merge = 0.05f, .streakWindow = 1.2f, .streakSteps = 11},
    {.name = "win", .wave = Wave::Triangle, .pitch = 523, .attack = 0.005f, .decay = 0.3f, .length = 0.6f,
     .shimmer = 0.4f, .gain = 0.24f, .notes = {0, 4, 7, 12, 16, 19}, .noteCount = 6, .noteStep = 0.1f, .merge = 1.0f},
    {.name = "lose", .pitch = 392, .sweep = 0.94f, .attack = 0.01f, .decay = 0.25f, .length = 0.42f, .shimmer = 0.15f,
     .gain = 0.3f, .notes = {0, -2, -4, -7}, .noteCount = 4, .noteStep = 0.2f, .merge = 1.0f},
    {.name = "coin", .pitch = 1319, .attack = 0.001f, .decay = 0.03f, .length = 0.08f, .shimmer = 0.5f, .gain = 0.2f,
     .merge = 0.03f, .streakWindow = 0.25f, .streakSteps = 6},
    {.name = "tap", .pitch = 660, .sweep = 0.6f, .attack = 0.001f, .decay = 0.018f, .length = 0.05f, .noise = 0.1f,
     .gain = 0.3f, .merge = 0.03f},
    {.name = "purchase", .wave = Wave::Square, .pitch = 988, .attack = 0.002f, .decay = 0.08f, .length = 0.25f,
     .shimmer = 0.3f, .noise = 0.1f, .gain = 0.22f, .notes = {0, 5}, .noteCount = 2, .noteStep = 0.07f, .merge = 0.1f},
    {.name = "skin_unlock", .pitch = 784, .attack = 0.003f, .decay = 0.2f, .length = 0.4f, .shimmer = 0.6f,
     .gain = 0.22f, .notes = {0, 4, 7, 11, 14}, .noteCount = 5, .noteStep = 0.06f, .merge = 0.5f},
    {.name = "factory_collect", .wave = Wave::Triangle, .pitch = 1047, .attack = 0.002f, .decay = 0.06f,
     .length = 0.15f, .shimmer = 0.4f, .gain = 0.22f, .notes = {0, 4, 7, 4, 7, 12}, .noteCount = 6,
     .noteStep = 0.055f, .merge = 0.3f},
    // A bright rising fanfare over a low thump: the run's money multiplied.
    {.name = "multiplier_reach", .wave = Wave::Triangle, .pitch = 523, .sweep = 1.1f, .attack = 0.004f, .decay = 0.22f,
     .length = 0.55f, .shimmer = 0.55f, .noise = 0.05f, .gain = 0.26f, .notes = {0, 7, 12, 16}, .noteCount = 4,
     .noteStep = 0.07f, .merge = 1.0f},
};
static_assert(std::size(kSounds) == static_cast<size_t>(SoundId::Count), "one row per sound, in SoundId order");
static_assert(std::size(kSounds) <= ts::SoundRegistry::kMaxSounds, "the registry holds them all");

constexpr int8_t _ = MusicTune::kRest;

// Four bars, C - Am - F - G, at 111 beats a minute: a bass on the beats, a soft arpeggio of
// each chord, a bell melody and a faint hi-hat on the off-beats. Levels sit well under the
// effects so the tune stays in the background.
constexpr MusicTune kTune = {
    .stepSeconds = 0.27f,
    .tracks = {{
        {.voice = {.name = "bass", .wave = Wave::Triangle, .attack = 0.006f, .decay = 0.25f, .length = 0.5f,
                   .shimmer = 0.2f, .gain = 0.13f},
         .steps = {48, _, _, _, 48, _, 55, _, 45, _, _, _, 45, _, 52, _,
                   41, _, _, _, 41, _, 48, _, 43, _, _, _, 43, _, 50, _}},
        {.voice = {.name = "arpeggio", .attack = 0.004f, .decay = 0.12f, .length = 0.26f, .shimmer = 0.3f,
                   .gain = 0.06f},
         .steps = {60, 64, 67, 64, 60, 64, 67, 64, 57, 60, 64, 60, 57, 60, 64, 60,
                   53, 57, 60, 57, 53, 57, 60, 57, 55, 59, 62, 59, 55, 59, 62, 59}},
        {.voice = {.name = "melody", .wave = Wave::Triangle, .attack = 0.005f, .decay = 0.22f, .length = 0.5f,
                   .shimmer = 0.4f, .gain = 0.1f},
         .steps = {76, _, 79, _, 81, 79, 76, _, 84, _, 81, _, 79, _, 76, _,
                   77, _, 81, _, 84, 81, 79, _, 74, _, 79, _, 83, _, 74, _}},
        {.voice = {.name = "hat", .wave = Wave::Noise, .attack = 0.001f, .decay = 0.02f, .length = 0.05f,
                   .gain = 0.04f},
         .steps = {_, 120, _, 120, _, 120, _, 120, _, 120, _, 120, _, 120, _, 120,
                   _, 120, _, 120, _, 120, _, 120, _, 120, _, 120, _, 120, _, 120}},
    }},
};

}  // namespace

void registerGameSounds() { ts::SoundRegistry::set(kSounds, std::size(kSounds), &kTune); }
