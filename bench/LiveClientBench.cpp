// The live client's share of a frame: its poll when nothing is on its way (goal: no
// allocation, next to no time), and one event recorded with the stored queue full, its worst
// case: the queue is written whole into the store at each event, and the cap keeps it at 1,000.
#include <benchmark/benchmark.h>

#include "../tests/TestEngine.h"
#include "AllocationCount.h"
#include "platform/DebugLog.h"
#include "services/LiveClient.h"
#include "platform/services/Services.h"

namespace {

// Answers the configuration at once and every batch with 503, so events stay queued.
struct AnsweringTransport : ts::LiveTransport {
    std::vector<ts::LiveAnswer> waiting;
    void send(int id, const std::string&, const std::string*) override {
        waiting.push_back({id, id == 2 ? 200 : 503, id == 2 ? R"({"values": {}, "version": "b"})" : "", ""});
    }
    void poll(std::vector<ts::LiveAnswer>& out) override {
        if (waiting.empty()) return;
        for (ts::LiveAnswer& a : waiting) out.push_back(std::move(a));
        waiting.clear();
    }
};

struct LiveScene {
    TestEngine engine;
    LiveClient client{engine, std::make_unique<AnsweringTransport>(), "http://127.0.0.1:1"};
    LiveScene() {
        ts::Log().setEcho(false);
        client.start();
        for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
    }
};

void BM_LivePollIdle(benchmark::State& state) {
    LiveScene scene;
    uint64_t allocated = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        scene.client.poll();
        allocated += allocationCount() - before;
    }
    state.counters["allocs/poll"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LivePollIdle);

void BM_LiveEventQueueFull(benchmark::State& state) {
    LiveScene scene;
    ts::AnalyticsSdk& sdk = ts::Sdks().analytics;
    for (size_t i = 0; i < LiveEventQueue::kMaxEvents; ++i) sdk.customEvent("atm_collected", 3, "120");
    for (auto _ : state) {
        sdk.customEvent("atm_collected", 3, "120");
        state.PauseTiming();
        sdk.take();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiveEventQueueFull)->Unit(benchmark::kMicrosecond);

}  // namespace
