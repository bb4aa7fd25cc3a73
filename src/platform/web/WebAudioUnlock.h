#pragma once
// Browsers keep a page's audio suspended until the player touches it. emscripten's OpenAL
// resumes on the first touchstart, which is not a gesture that may start audio (touchend and
// pointerup are), and then stops listening; this resumes it on every gesture that finds it
// stopped (also after a phone call has interrupted it).
namespace ts {

void resumeAudioOnGestures();

}  // namespace ts
