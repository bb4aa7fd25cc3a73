// Every designed level played headless by the level bot, from the scene load to the win, each
// timed on its own. The figure is the worst level's speed against real time (game seconds
// played per wall second). Goal: at least 1000 times real time on the worst level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "bot/LevelRun.h"

namespace {

constexpr double kGoalTimesRealTime = 1000.0;
const char* const kLevels = TALLSTACK_SOURCE_DIR "/content/levels";

int designedLevels() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kLevels))
        if (entry.path().extension() == ".json") ++n;
    return n;
}

void BM_RunEveryLevelByBot(benchmark::State& state) {
    const int levels = designedLevels();
    std::vector<double> gameSeconds(static_cast<size_t>(levels), 0.0), wallSeconds(gameSeconds);
    LevelRunOptions options;
    options.contentDir = TALLSTACK_SOURCE_DIR "/content";
    for (auto _ : state) {
        for (int level = 0; level < levels; ++level) {
            const auto start = std::chrono::steady_clock::now();
            const LevelRunResult r = runLevelWithBot(kLevels, level, options);
            wallSeconds[static_cast<size_t>(level)] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            gameSeconds[static_cast<size_t>(level)] += r.frames / 60.0;
            benchmark::DoNotOptimize(r.reward);
        }
    }
    double worst = 0.0, allGame = 0.0, allWall = 0.0;
    int worstLevel = 0;
    for (size_t i = 0; i < gameSeconds.size(); ++i) {
        const double x = gameSeconds[i] / wallSeconds[i];
        if (i == 0 || x < worst) {
            worst = x;
            worstLevel = static_cast<int>(i) + 1;  // as the bot report numbers them
        }
        allGame += gameSeconds[i];
        allWall += wallSeconds[i];
    }
    state.counters["x_realtime"] = worst;
    state.counters["worst_level"] = worstLevel;
    state.counters["x_realtime_all"] = allGame / allWall;
    state.counters["goal_x"] = kGoalTimesRealTime;
    state.SetLabel("worst level, goal >= 1000x real time");
}
BENCHMARK(BM_RunEveryLevelByBot)->Unit(benchmark::kMillisecond);

}  // namespace
