// The app's start offscreen under Mesa's software renderer, every frame drawn and waited
// for, with the test ad network's default 0.5 s start-up: how soon the first frame is done,
// the longest frame of the splash, the two frames after the network is up (the one that loads
// the game scene and draws it, and the one that runs its starts) and a steady game frame. The
// time reported is what those two cost over two steady frames: the game scene's own load,
// which the splash's wait should leave small. Small pictures without multisampling, so the
// rasterising that every frame pays stays out of the way. Each iteration is a fresh engine
// and GL context.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "../tests/TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/Resources.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/services/TestAdNetwork.h"
#include "scenes/GameScenes.h"
#include "services/ServiceSettings.h"
#include "platform/services/Services.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_StartUpToTheGameScene(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    double firstFrame = 0, splashMost = 0, loadFrame = 0, startsFrame = 0, steadyFrame = 0;
    for (auto _ : state) {
        TestEngine engine;
        ts::Log().setEcho(false);
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        ServiceSettings::use({});
        auto network = std::make_unique<ts::TestAdNetwork>();
        network->attach(engine);
        ts::Sdks().ads = std::move(network);
        std::string error;
        auto offscreen = ts::OffscreenRenderer::create(360, 640, error, 0);
        if (!offscreen) {
            state.SkipWithError(("no EGL device: " + error).c_str());
            return;
        }
        // One frame as the app runs it, drawn and waited for; its milliseconds.
        auto frame = [&] {
            const Clock::time_point t = Clock::now();
            engine.frame(1.0f / 60);
            offscreen->render(engine);
            offscreen->read();
            return msSince(t);
        };

        const Clock::time_point start = Clock::now();
        registerGameScenes(engine);
        ts::Scenes().loadSceneNow(0);
        frame();
        firstFrame += msSince(start);
        double load = 0;
        for (int i = 0; i < 600 && load == 0.0; ++i) {
            const double ms = frame();
            if (ts::Scenes().activeSceneIndex() == 1) load = ms;
            else splashMost = std::max(splashMost, ms);
        }
        const double starts = frame();
        constexpr int kSteady = 10;
        double steady = 0;
        for (int i = 0; i < kSteady; ++i) steady += frame() / kSteady;
        loadFrame += load;
        startsFrame += starts;
        steadyFrame += steady;
        state.SetIterationTime(std::max(load + starts - 2.0 * steady, 0.0) / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["firstFrameMs"] = firstFrame / n;
    state.counters["splashFrameMostMs"] = splashMost;
    state.counters["loadFrameMs"] = loadFrame / n;
    state.counters["startsFrameMs"] = startsFrame / n;
    state.counters["steadyFrameMs"] = steadyFrame / n;
    state.SetLabel("goal: the load within a few ms of two steady frames");
}
BENCHMARK(BM_StartUpToTheGameScene)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
