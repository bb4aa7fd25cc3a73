#pragma once
// The game's sounds and its background tune, as the game registers them at start (before the
// audio device opens): one table of rows, each sound known by its index in it. The game keeps
// its own ids for the indices; the automation protocol lists a sound by its row's name.
//     constexpr SoundDef kSounds[] = {{.name = "pickup", .pitch = 659}, ...};
//     SoundRegistry::set(kSounds, std::size(kSounds), &kTune);
#include <cstddef>

#include "platform/audio/MusicTune.h"
#include "platform/audio/SoundDef.h"

namespace ts {

class SoundRegistry {
public:
    // Enough for a game's effects; the player keeps a fixed row of state per sound.
    static constexpr size_t kMaxSounds = 32;

    // The tables are the game's static data and are not copied; `tune` may be null (no tune).
    // Rows past kMaxSounds are not registered.
    static void set(const SoundDef* sounds, size_t count, const MusicTune* tune);
    static size_t count();
    // `index` < count().
    static const SoundDef& sound(size_t index);
    static const MusicTune* tune();
};

}  // namespace ts
