// How a frame of the real game scene grows with the row and with the bills lying around:
// carried rows of 10 to 1,000 bills, taken one every three frames or all in one frame, and
// 100 to 10,000 loose bills beside the path. Each figure should grow with what moves, not
// with the square of the row nor with what lies still. Game logic plus physics, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "AllocationCount.h"
#include "RunBenchScene.h"
#include "platform/TweenEngine.h"

namespace {

constexpr double kCarriedGoalUs = 60.0;
constexpr double kLooseGoalUs = 20.0;
constexpr int kTakeEvery = 3;  // frames between pickups when taken one by one
constexpr int kLooseCarried = 10;
constexpr int kLooseFramesPerRun = 600;  // 10 s at 8 units a second, well short of the end

const char* const kEmptyTrack = R"({ "name": "empty", "trackLength": 1000, "objects": [] })";

void report(benchmark::State& state, double goalUs, uint64_t allocations, size_t mostTweens) {
    state.counters["carried_max"] = state.range(0);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["tweens_max"] = static_cast<double>(mostTweens);
    state.counters["goal_us"] = goalUs;
    state.SetLabel("goal <= " + std::to_string(static_cast<int>(goalUs)) + " us a frame");
}

// One timed scene step an iteration, counting allocations and live tweens; every `cycle`
// frames `restart()` sets up a fresh run untimed (false: the run is spoilt, stop), and
// `beforeStep(f)` runs in frame f of the cycle, timed with the step.
template <class Restart, class BeforeStep>
void timeFrames(benchmark::State& state, benchscene::RunningScene& scene, int cycle, double goalUs, Restart restart,
                BeforeStep beforeStep) {
    int f = cycle;
    uint64_t allocations = 0;
    size_t mostTweens = 0;
    for (auto _ : state) {
        if (f == cycle) {
            state.PauseTiming();
            const bool ok = restart();
            f = 0;
            state.ResumeTiming();
            if (!ok) break;
        }
        const uint64_t before = allocationCount();
        beforeStep(f);
        scene.step();
        allocations += allocationCount() - before;
        mostTweens = std::max(mostTweens, ts::Tweens().activeCount());
        ++f;
    }
    report(state, goalUs, allocations, mostTweens);
}

// A cycle: a fresh run, the bills taken (all in its first frame, or one every three frames),
// then the frames until the last pickup's pulse has reached the hand. Every frame is timed,
// the pickups' with it.
void BM_RunFrameCarried(benchmark::State& state) {
    const int bills = static_cast<int>(state.range(0));
    const bool atOnce = state.range(1) != 0;
    benchscene::RunningScene scene("carried", kEmptyTrack);
    const int takingFrames = atOnce ? 1 : bills * kTakeEvery;
    const int cycle = takingFrames + static_cast<int>((0.02 * bills + 0.3) * 60.0);
    timeFrames(
        state, scene, cycle, kCarriedGoalUs,
        [&] {
            scene.restart(0);
            return true;
        },
        [&](int f) {
            if (f < takingFrames) scene.take(atOnce ? bills : (f % kTakeEvery == 0 ? 1 : 0));
        });
}
BENCHMARK(BM_RunFrameCarried)
    ->ArgNames({"carried", "at_once"})
    ->ArgsProduct({{10, 60, 200, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Ten bills carried past lines of loose ones lying still, laid over 900 units of track.
void BM_RunFrameLoose(benchmark::State& state) {
    const int loose = static_cast<int>(state.range(0));
    benchscene::RunningScene scene("loose", kEmptyTrack);
    timeFrames(
        state, scene, kLooseFramesPerRun, kLooseGoalUs,
        [&] {
            const int seen = benchscene::looseBills();
            if (seen != 0 && seen != loose) {
                state.SkipWithError("the loose bills were touched");
                return false;
            }
            scene.restart(kLooseCarried);
            benchscene::RunningScene::layLoose(loose, 900.0f);
            for (int i = 0; i < 30; ++i) scene.step();
            return true;
        },
        [](int) {});
    state.counters["carried_max"] = kLooseCarried;
    state.counters["loose"] = loose;
}
BENCHMARK(BM_RunFrameLoose)->ArgName("loose")->Arg(100)->Arg(400)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
