// Rows of the bot report (`tallstack --bot-report content/levels`): a designed level played
// eleven times (steering, careless and the human mode's nine seeds), each run in a fresh
// engine, as the report plays it. The figure is game time over wall time: `x_realtime`
// counts every frame played, `x_realtime_play` only the runs from the first tap to the
// finish line. Goal: at least 2000 times real time, counting the runs alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/BotReport.h"

namespace {

constexpr double kGoalTimesRealTime = 2000.0;

void BM_BotReportRow(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double game = 0.0, play = 0.0, wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const BotReportRow row =
            playBotReportRow(TALLSTACK_SOURCE_DIR "/content/levels", TALLSTACK_SOURCE_DIR "/content", level - 1);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += row.gameSeconds;
        play += row.playSeconds;
        benchmark::DoNotOptimize(row.humanReward);
    }
    state.counters["x_realtime"] = game / wall;
    state.counters["x_realtime_play"] = play / wall;
    state.counters["goal_x"] = kGoalTimesRealTime;
    state.SetLabel("goal >= 2000x real time, the runs alone");
}
// The first level, the worst of the whole-level benchmark, and the last (the longest).
BENCHMARK(BM_BotReportRow)->ArgName("level")->Arg(1)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
