// The run's pop-ups in the real game scene: one pickup of a streak (the grouped count: its
// text, its jump and its way out started again) and one bill changed by a gate (its flash and
// the row's tag), with the allocations they make. Goal: none per moment once the scene has
// run a little (the pool and the tween slots are made once).
#include <benchmark/benchmark.h>

#include "../tests/TestEngine.h"
#include "AllocationCount.h"
#include "core/EX_GameManager.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"

namespace {

struct PlayingScene {
    ts::UiSystem ui;
    TestEngine engine;

    // Level 1 under way with 60 bills in the hand.
    PlayingScene() {
        ui.install(engine);
        registerGameScenes(engine);
        ts::Log().setEcho(false);
        ts::Scenes().loadSceneNow(1);
        engine.frame(1.0f / 60.0f);
        EX_GameManager& gm = *EX_GameManager::Instance();
        for (int i = 0; i < 60; ++i) gm.TakeCash(gm.cashHolderPrefab->instantiate());
        gm.FirstTap();
        engine.frame(1.0f / 60.0f);
    }
};

// `moment(bill)` for the bills of the row in turn, a frame after every one; the time and the
// allocations are those of the moments alone.
template <class Moment>
void momentsOfTheRow(benchmark::State& state, Moment moment) {
    PlayingScene scene;
    EX_GameManager& gm = *EX_GameManager::Instance();
    size_t next = 0;
    auto once = [&] {
        ts::GameObject* bill = gm.moneys[next++ % gm.moneys.size()].get();
        const uint64_t before = allocationCount();
        moment(gm, *bill);
        return allocationCount() - before;
    };
    for (int i = 0; i < 200; ++i) {  // warm: the tween slots and the texts' capacity
        once();
        scene.engine.frame(1.0f / 60.0f);
    }
    uint64_t allocated = 0;
    for (auto _ : state) {
        allocated += once();
        state.PauseTiming();
        scene.engine.frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["allocs/moment"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

void BM_PickupStreakPopup(benchmark::State& state) {
    momentsOfTheRow(state, [](EX_GameManager& gm, ts::GameObject& bill) { gm.moments.picked(bill, 1.0f); });
}
BENCHMARK(BM_PickupStreakPopup)->Unit(benchmark::kMicrosecond);

void BM_GatePassTagAndFlash(benchmark::State& state) {
    momentsOfTheRow(state, [](EX_GameManager& gm, ts::GameObject& bill) { gm.moments.changed(bill, KindStep::Up); });
}
BENCHMARK(BM_GatePassTagAndFlash)->Unit(benchmark::kMicrosecond);

}  // namespace
