#pragma once
// The desktop's audio device through OpenAL Soft. Opening it synthesises every sound, at each step of
// its streak, and the tune into buffers; the effects share a small pool of voices (a new one
// takes the voice that started longest ago when all are busy), the tune loops on its own.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundRegistry.h"

namespace ts {

class OpenAlOutput : public SoundOutput {
public:
    // The default device with every sound loaded, or null with `why` saying what failed.
    static std::unique_ptr<OpenAlOutput> open(std::string& why);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void play(size_t sound, int step) override;
    void setMusicPlaying(bool on) override;

    std::string deviceName() const;
    size_t sampleBytes() const { return sampleBytes_; }

private:
    static constexpr int kVoices = 12;

    OpenAlOutput() = default;
    bool load(std::string& why);
    ALuint upload(const std::vector<float>& samples);
    size_t freeVoice();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::array<std::vector<ALuint>, SoundRegistry::kMaxSounds> buffers_{};  // per sound, one per streak step
    ALuint musicBuffer_ = 0, music_ = 0;
    std::array<ALuint, kVoices> voices_{};
    std::array<unsigned, kVoices> startedAt_{};  // play counts, to find the oldest voice
    unsigned plays_ = 0;
    size_t sampleBytes_ = 0;
};

}  // namespace ts
