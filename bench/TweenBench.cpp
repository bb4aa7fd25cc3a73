#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/TestEngine.h"
#include "platform/GameObject.h"
#include "platform/TweenEngine.h"

using namespace ts;

namespace {

constexpr int kTweens = 10000;

// A third each of world moves, scales and float values, every easing in turn. Arg 1 puts each
// object under a parent, so world moves pay for the parent's matrix as bills in a hand do.
// Goal: one update of the 10,000 within 100 us.
void BM_TweenUpdate10k(benchmark::State& state) {
    TestEngine engine;
    const bool parented = state.range(0) != 0;
    Transform* parent = parented ? &GameObject::create("hand").transform() : nullptr;
    if (parent) parent->setPosition({0, 1, 2});
    std::vector<float> values(kTweens / 3 + 1, 0.0f);
    TweenEngine& tweens = Tweens();
    for (int i = 0; i < kTweens; ++i) {
        const Ease ease = static_cast<Ease>(i % static_cast<int>(Ease::Count));
        const float far = 1e6f;  // nothing finishes while we measure
        TweenDef d;
        if (i % 3 == 2) {
            float* v = &values[static_cast<size_t>(i / 3)];
            d = TweenDef::value([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, far);
        } else {
            Transform& t = GameObject::create("bill", parent).transform();
            d = i % 3 == 0 ? TweenDef::move(t, {1, 2, 3}, far) : TweenDef::scale(t, glm::vec3(2.0f), far);
        }
        d.ease = ease;
        tweens.start(d);
    }
    tweens.update(1.0f / 60);  // past the start: measure the steady frame
    for (auto _ : state) {
        tweens.update(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["goal_us"] = 100.0;
    state.SetLabel("goal <= 100 us an update");
}
BENCHMARK(BM_TweenUpdate10k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Short tweens started and finished every frame: slot recycling in steady state.
void BM_TweenChurn(benchmark::State& state) {
    TestEngine engine;
    TweenEngine& tweens = Tweens();
    std::vector<Transform*> bills;
    for (int i = 0; i < 1000; ++i) bills.push_back(&GameObject::create("bill").transform());
    int completed = 0;
    for (auto _ : state) {
        for (Transform* t : bills) tweens.start(TweenDef::scale(*t, glm::vec3(1.5f), 0.1f)).onComplete([&] { ++completed; });
        tweens.update(1.0f / 60);
    }
    benchmark::DoNotOptimize(completed);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bills.size()));
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
