#pragma once
// The game's sounds and its background tune, as rows of synthesis parameters: the whole
// sound of the game is this data (no audio files), rendered once at start-up.
#include "platform/audio/MusicTune.h"
#include "platform/audio/SoundDef.h"
#include "platform/audio/SoundId.h"

namespace ts {

const SoundDef& soundDef(SoundId id);
const MusicTune& backgroundTune();

}  // namespace ts
