// Start-up synthesis: every sound at every step of its streak and the tune, as the audio
// device's opening renders them before the first frame.
#include <benchmark/benchmark.h>

#include "core/GameSounds.h"
#include "platform/audio/SoundRegistry.h"
#include "platform/audio/SoundSynth.h"

static void BM_SynthesizeEverySound(benchmark::State& state) {
    registerGameSounds();
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (size_t id = 0; id < ts::SoundRegistry::count(); ++id) {
            const ts::SoundDef& def = ts::SoundRegistry::sound(id);
            for (int step = 0; step < def.streakSteps; ++step) samples += ts::synthesize(def, step).size();
        }
        samples += ts::synthesize(*ts::SoundRegistry::tune()).size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / ts::kSoundRate;
    state.counters["KB_as_16_bit"] = static_cast<double>(samples * 2) / 1024.0;
}
BENCHMARK(BM_SynthesizeEverySound)->Unit(benchmark::kMillisecond);
