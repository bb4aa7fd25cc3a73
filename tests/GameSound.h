#pragma once
// The game's sounds as the tests read them: its row in the engine's registry, and its index
// there (what the sound service records). GameWiring registers them for every test.
#include <cstddef>

#include "core/SoundId.h"
#include "platform/audio/SoundRegistry.h"

inline size_t soundIndex(SoundId id) { return static_cast<size_t>(id); }
inline const ts::SoundDef& gameSound(SoundId id) { return ts::SoundRegistry::sound(soundIndex(id)); }
