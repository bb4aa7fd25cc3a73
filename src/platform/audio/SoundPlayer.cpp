/*
 * Filters sound requests by the switches and by each row's timing, records the accepted ones and
 * forwards them to the output when there is one. The setters that decide about the tune all end in
 * updateMusic, which tells the output only about changes, so setOutput brings a new device up to
 * date itself.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>

#include "platform/audio/SoundRegistry.h"

namespace ts {

namespace {
constexpr size_t kMaxRecorded = 4096;  // a script that never asks must not grow memory for ever
}

void SoundPlayer::play(size_t sound) {
    if (!enabled_ || paused_ || sound >= SoundRegistry::count()) return;
    const SoundDef& def = SoundRegistry::sound(sound);
    Recent& r = recent_[sound];
    const double now = clock_ ? clock_() : 0.0;
    const double since = now - r.played;
    // Returning before r.played is set makes the window run from the last accepted play: with
    // merge 0.05, requests at 0, 0.03 and 0.06 seconds play the first and the third.
    if (since < def.merge) return;
    const bool climbs = def.streakSteps > 1 && since < def.streakWindow;
    r.step = climbs ? std::min(r.step + 1, def.streakSteps - 1) : 0;
    r.played = now;
    if (played_.size() < kMaxRecorded) played_.push_back(sound);
    if (output_) output_->play(sound, r.step);
}

void SoundPlayer::setEnabled(bool on) {
    enabled_ = on;
    updateMusic();
}

void SoundPlayer::setMusic(bool wanted) {
    musicWanted_ = wanted;
    updateMusic();
}

void SoundPlayer::setPaused(bool paused) {
    paused_ = paused;
    updateMusic();
}

void SoundPlayer::setOutput(std::unique_ptr<SoundOutput> output) {
    output_ = std::move(output);
    if (output_) output_->setMusicPlaying(musicPlaying_);
}

std::vector<size_t> SoundPlayer::take() {
    std::vector<size_t> out;
    out.swap(played_);
    return out;
}

void SoundPlayer::updateMusic() {
    const bool on = enabled_ && musicWanted_ && !paused_;
    if (on == musicPlaying_) return;
    musicPlaying_ = on;
    if (output_) output_->setMusicPlaying(on);
}

}  // namespace ts
