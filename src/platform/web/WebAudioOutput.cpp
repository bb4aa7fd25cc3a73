// The page's audio device: WebAudio itself, through a few lines of JS rather than emscripten's
// OpenAL (a third of the page's JS). Opening it synthesises every sound, at each step of its
// streak, and the tune into buffers of the page's AudioContext (Module.tsAudio, which the
// gesture unlock and the test hook read too). The effects share a pool of voices as on the
// desktop: a new one stops the one that started longest ago when all are busy; the tune loops
// and pauses where it stands.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundRegistry.h"
#include "platform/audio/SoundSynth.h"

// clang-format off
EM_JS(int, ts_audio_open, (), {
    var Context = window["AudioContext"] || window["webkitAudioContext"];
    if (!Context) return 0;
    try {
        Module["tsAudio"] = {ctx: new Context(), buffers: [], voices: [], music: null, offset: 0, started: 0};
    } catch (e) {
        return 0;
    }
    return 1;
});
EM_JS(int, ts_audio_buffer, (const float* samples, int count, int rate), {
    var audio = Module["tsAudio"];
    var buffer = audio.ctx.createBuffer(1, Math.max(count, 1), rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    return audio.buffers.push(buffer) - 1;
});
EM_JS(void, ts_audio_play, (int buffer, int voices), {
    var audio = Module["tsAudio"];
    var source = audio.ctx.createBufferSource();
    source.buffer = audio.buffers[buffer];
    source.connect(audio.ctx.destination);
    if (audio.voices.length >= voices) audio.voices.shift().stop();
    audio.voices.push(source);
    source.onended = function() {
        var at = audio.voices.indexOf(source);
        if (at >= 0) audio.voices.splice(at, 1);
    };
    source.start();
});
EM_JS(void, ts_audio_music, (int buffer, int on), {
    var audio = Module["tsAudio"];
    if (on && !audio.music) {
        var source = audio.ctx.createBufferSource();
        source.buffer = audio.buffers[buffer];
        source.loop = true;
        source.connect(audio.ctx.destination);
        var from = audio.offset % source.buffer.duration;
        source.start(0, from);
        audio.started = audio.ctx.currentTime - from;
        audio.music = source;
    } else if (!on && audio.music) {
        audio.offset = audio.ctx.currentTime - audio.started;
        audio.music.stop();
        audio.music = null;
    }
});
// clang-format on

namespace ts {

namespace {

constexpr int kVoices = 12;

class WebAudioOutput final : public SoundOutput {
public:
    WebAudioOutput() {
        for (size_t id = 0; id < SoundRegistry::count(); ++id) {
            const SoundDef& def = SoundRegistry::sound(id);
            for (int step = 0; step < std::max<int>(def.streakSteps, 1); ++step)
                buffers_[id].push_back(upload(synthesize(def, step)));
        }
        if (const MusicTune* tune = SoundRegistry::tune()) music_ = upload(synthesize(*tune));
    }

    void play(size_t sound, int step) override {
        if (sound >= buffers_.size() || buffers_[sound].empty()) return;
        const std::vector<int>& steps = buffers_[sound];
        ts_audio_play(steps[std::min(static_cast<size_t>(std::max(step, 0)), steps.size() - 1)], kVoices);
    }

    void setMusicPlaying(bool on) override {
        if (music_ >= 0) ts_audio_music(music_, on);
    }

    size_t sampleBytes() const { return sampleBytes_; }

private:
    int upload(std::vector<float> samples) {
        for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
        sampleBytes_ += samples.size() * sizeof(float);
        return ts_audio_buffer(samples.data(), static_cast<int>(samples.size()), kSoundRate);
    }

    std::array<std::vector<int>, SoundRegistry::kMaxSounds> buffers_{};  // per sound, one per streak step
    int music_ = -1;
    size_t sampleBytes_ = 0;
};

}  // namespace

OpenedSound openSoundDevice(std::string& why) {
    OpenedSound opened;
    if (!ts_audio_open()) {
        why = "this browser has no WebAudio";
        return opened;
    }
    auto out = std::make_unique<WebAudioOutput>();
    opened.device = "the page's audio";
    opened.bytes = out->sampleBytes();
    opened.output = std::move(out);
    return opened;
}

}  // namespace ts
