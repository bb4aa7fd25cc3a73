#pragma once
// The game's sounds (one row of synthesis parameters per SoundId) and its background tune in
// the engine's sound registry: the whole sound of the game is this data, no audio files.
// Before the audio device opens; calling it again changes nothing.
void registerGameSounds();
