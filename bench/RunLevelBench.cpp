// A whole designed level played headless by the level bot, from the scene load to the
// win. Goal: at least 300 times faster than real time (x_realtime).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bot/LevelRun.h"

namespace {

void BM_RunLevelByBot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LevelRunOptions options;
        options.contentDir = TALLSTACK_SOURCE_DIR "/content";
        const LevelRunResult r = runLevelWithBot(TALLSTACK_SOURCE_DIR "/content/levels", level, options);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += r.frames / 60.0;
        benchmark::DoNotOptimize(r.reward);
    }
    state.counters["x_realtime"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_RunLevelByBot)->Arg(0)->Arg(7)->Arg(14)->Unit(benchmark::kMillisecond);

}  // namespace
