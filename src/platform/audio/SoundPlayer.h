#pragma once
// The sound service the game asks for its registered sounds (SoundRegistry), by index or by
// an enum of the game's whose values are the indices (`ts::Sound().play(Id::Jump)`). It holds
// the player's on/off switch, shapes the requests by each sound's row, hands them to the
// audio device when there is one and records what it played (for tests and the automation
// protocol's `sounds`), so a run without a device behaves the same, silently.
//
// - Switched off, a sound is neither played nor recorded, and the background tune stops.
// - A request within its sound's `merge` seconds of that sound's last play adds nothing: a
//   burst of thirty requests makes one sound, not thirty.
// - A sound with a streak plays one step higher each time it follows its last play within
//   `streakWindow` seconds, up to its top step, and starts from the bottom after a pause.
// - The tune plays while the game wants it, the switch is on and the app has focus; without
//   focus no sound plays either.
// Times are the engine's unscaled seconds, so a slowed or paused game keeps its streaks.
#include <functional>
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundRegistry.h"

namespace ts {

class SoundPlayer;
// The engine's sound player (defined with the engine): `ts::Sound().play(id)`.
SoundPlayer& Sound();

class SoundPlayer {
public:
    // A registered sound by its index; any other index is ignored.
    void play(size_t sound);
    template <class Id>
        requires std::is_enum_v<Id>
    void play(Id id) {
        play(static_cast<size_t>(id));
    }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setMusic(bool wanted);  // the game's wish for its background tune
    void setPaused(bool paused);  // the app lost focus: the tune waits, no sound plays
    bool musicPlaying() const { return musicPlaying_; }

    // The sounds played since the last call, in order, by index.
    std::vector<size_t> take();

    void setClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
    // The audio device; none (the default) plays nothing but records the same.
    void setOutput(std::unique_ptr<SoundOutput> output);
    bool hasOutput() const { return output_ != nullptr; }

private:
    struct Recent {
        double played = -1e9;  // when this sound last played
        int step = 0;          // its streak step then
    };
    void updateMusic();

    std::array<Recent, SoundRegistry::kMaxSounds> recent_{};
    std::vector<size_t> played_;
    std::function<double()> clock_;
    std::unique_ptr<SoundOutput> output_;
    bool enabled_ = true, musicWanted_ = false, paused_ = false, musicPlaying_ = false;
};

}  // namespace ts
