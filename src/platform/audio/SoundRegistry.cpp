/*
 * Holds pointers to the game's tables, which must outlive their use here.
 */
#include "platform/audio/SoundRegistry.h"

#include <algorithm>

namespace ts {

namespace {
const SoundDef* gSounds = nullptr;
size_t gCount = 0;
const MusicTune* gTune = nullptr;
}  // namespace

void SoundRegistry::set(const SoundDef* sounds, size_t count, const MusicTune* tune) {
    gSounds = sounds;
    // A null table counts as empty, and the cap keeps indices below count() inside arrays sized by
    // kMaxSounds.
    gCount = sounds ? std::min(count, kMaxSounds) : 0;
    gTune = tune;
}

size_t SoundRegistry::count() { return gCount; }

const SoundDef& SoundRegistry::sound(size_t index) { return gSounds[index]; }

const MusicTune* SoundRegistry::tune() { return gTune; }

}  // namespace ts
