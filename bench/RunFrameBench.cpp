// One frame of the real game scene mid-run: exactly 60 bills carried and 400 loose bills in
// sight in every measured frame, gates across the row's path and moving obstacles ahead, the
// pointer held and steering. Game logic plus physics, one core, headless. Goal: 40 us a frame.
//
// The scenario holds because nothing can take a bill from the row or give it one: the loose
// bills lie in lines beside the path, the obstacles stand beyond them, the steer sways the row
// less than the gap, and the run starts afresh before it reaches the end of the track. A frame
// that finds the counts changed stops the benchmark with an error instead of drifting.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCount.h"
#include "RunBenchScene.h"
#include "platform/TriggerWorld.h"

namespace {

constexpr int kCarried = 60;
constexpr int kLoose = 400;
constexpr double kGoalMicroseconds = 40.0;
// Frames from a fresh run's first measured frame to the next restart: 10 s at 8 units a
// second carries the row past every gate but stops well short of the conveyor at z 300.
constexpr int kFramesPerRun = 600;

// 400 loose bills in four lines beside the row's path, gates across it and hands moving up
// and down beyond the lines. The nearest loose bill's edge is 1.0 from the middle and the row's
// bills are 0.8 wide, so the row may sway up to 0.6 either side; the steer below sways it 0.4.
std::string crowdedLevel() {
    std::string objects;
    for (float x : {-2.3f, -1.4f, 1.4f, 2.3f})
        objects += R"({ "type": "billLine", "x": )" + std::to_string(x) + R"(, "z": 12, "count": 100, "spacing": 0.9 },)";
    for (int i = 0; i < 6; ++i) {
        const char* gate = i % 3 == 2 ? "downgradeGate" : "upgradeGate";
        objects += std::string(R"({ "type": ")") + gate + R"(", "x": 0, "z": )" + std::to_string(20 + 14 * i) +
                   R"(, "width": 1.6 },)";
    }
    for (int i = 0; i < 6; ++i)
        objects += R"({ "type": "hand", "x": )" + std::string(i % 2 ? "2.2" : "-2.2") + R"(, "z": )" +
                   std::to_string(110 + 12 * i) +
                   R"(, "phases": [ { "mode": "move", "vector": [0, 1.5, 0], "time": 0.6 }, )"
                   R"({ "mode": "move", "vector": [0, -1.5, 0], "time": 0.6 } ] },)";
    objects.pop_back();
    return R"({ "name": "crowd", "trackLength": 300, "objects": [ )" + objects + " ] }";
}

// 60 bills in the hand, run until the row is under way.
struct CrowdedScene : benchscene::RunningScene {
    CrowdedScene() : RunningScene("crowd", crowdedLevel()) {}

    void restart() {
        RunningScene::restart(kCarried);
        for (int i = 0; i < 30; ++i) step();
    }

    // Empty when the scene still holds the scenario, else what changed.
    std::string drift() const {
        const EX_GameManager* gm = EX_GameManager::Instance();
        const int carried = gm ? static_cast<int>(gm->moneys.size()) : -1;
        const int loose = benchscene::looseBills();
        if (carried == kCarried && loose == kLoose) return {};
        return "the scenario drifted: " + std::to_string(carried) + " carried, " + std::to_string(loose) + " loose";
    }
};

void BM_RunFrameCrowded(benchmark::State& state) {
    CrowdedScene scene;
    scene.restart();
    int sinceRestart = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (++sinceRestart > kFramesPerRun) {
            state.PauseTiming();
            const std::string fault = scene.drift();
            if (!fault.empty()) {
                state.SkipWithError(fault.c_str());
                state.ResumeTiming();
                break;
            }
            scene.restart();
            sinceRestart = 1;
            state.ResumeTiming();
        }
        const uint64_t before = allocationCount();
        scene.step();
        allocations += allocationCount() - before;
    }
    if (const std::string fault = scene.drift(); !fault.empty()) state.SkipWithError(fault.c_str());
    state.counters["carried"] = static_cast<double>(EX_GameManager::Instance()->moneys.size());
    state.counters["loose"] = benchscene::looseBills();
    state.counters["colliders"] = static_cast<double>(ts::Physics().colliderCount());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["goal_us"] = kGoalMicroseconds;
    state.SetLabel("goal <= 40 us a frame");
}
BENCHMARK(BM_RunFrameCrowded)->Unit(benchmark::kMicrosecond);

}  // namespace
