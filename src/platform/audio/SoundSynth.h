#pragma once
// The one synthesiser behind every sound: renders a SoundDef (at a step of its streak) or the
// background tune into mono samples at kSoundRate. Peaks are as the rows set them (the table
// keeps them well inside [-1, 1]); the same row always gives the same samples.
#include <vector>

#include "platform/audio/MusicTune.h"
#include "platform/audio/SoundDef.h"

namespace ts {

inline constexpr int kSoundRate = 22050;  // Hz: ample for soft sounds, half the memory of CD rate

// Semitones that streak step `step` raises a sound: up the major pentatonic scale (0, 2, 4, 7,
// 9, 12, ...), whose every step sounds right after any other.
int streakSemitones(int step);

// Every note of `def`, raised `streakStep` steps, mixed; as long as the last note's end.
std::vector<float> synthesize(const SoundDef& def, int streakStep = 0);

// The tune's steps with every track's notes mixed into one loop of kSteps x stepSeconds: a
// note that rings past the end sounds on at the start, so the loop has no seam.
std::vector<float> synthesize(const MusicTune& tune);

}  // namespace ts
