// Frame cost of the renderer: a 500-object runner scene offscreen under Mesa's software
// renderer at 720 x 1280, the game scene in a wide window with its scenery, and desktop
// start to first frame (needs a display, e.g. Xvfb).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "../tests/TestEngine.h"
#include "../tools/DemoScene.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "scenes/GameScenes.h"

namespace {

void BM_RenderFrame500Objects(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    TestEngine engine;
    ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ts::buildDemoScene(engine);
    ts::addDemoPickups(500 - ts::demoSceneDrawables(engine));  // the demo's own track and machines count too
    std::string error;
    auto offscreen = ts::OffscreenRenderer::create(720, 1280, error, static_cast<int>(state.range(0)));
    if (!offscreen) {
        state.SkipWithError(("no EGL device: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        engine.frame(1.0f / 60);
        offscreen->render(engine);
        offscreen->read();  // waits for the GPU, so the frame is really done
    }
    const ts::RenderStats& s = offscreen->renderer().stats();
    state.counters["objects"] = ts::demoSceneDrawables(engine);
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instances"] = s.meshInstances;
    state.counters["triangles"] = s.triangles;
}
BENCHMARK(BM_RenderFrame500Objects)->Arg(0)->Arg(4)->ArgName("msaa")->Unit(benchmark::kMillisecond);

// The game scene at the start of level 1 in a landscape window, where the scenery beside
// the water is in view: what the shores, trees and blocks of flats cost a frame.
void BM_RenderGameSceneWide(benchmark::State& state) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    TestEngine engine;
    ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ts::Log().setEcho(false);
    registerGameScenes(engine);
    ts::Scenes().loadSceneNow(1);
    std::string error;
    auto offscreen = ts::OffscreenRenderer::create(1280, 720, error, 0);
    if (!offscreen) {
        state.SkipWithError(("no EGL device: " + error).c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60);
    for (auto _ : state) {
        engine.frame(1.0f / 60);
        offscreen->render(engine);
        offscreen->read();
    }
    const ts::RenderStats& s = offscreen->renderer().stats();
    ts::GameObject* scenery = ts::Scenes().findByName("Scenery");
    state.counters["sceneryParts"] = scenery ? static_cast<double>(scenery->transform().childCount()) : 0.0;
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instances"] = s.meshInstances;
    state.counters["triangles"] = s.triangles;
}
BENCHMARK(BM_RenderGameSceneWide)->Unit(benchmark::kMillisecond);

// Window creation, context, shaders, font and one frame of the demo scene, until shown.
void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        TestEngine engine;
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        ts::buildDemoScene(engine);
        ts::DesktopOptions o;
        o.maxFrames = 1;
        const auto start = std::chrono::steady_clock::now();
        double shown = 0;
        o.afterRender = [&](int, int) {
            shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        if (ts::runDesktopWindow(engine, o) != 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(shown);
    }
}
BENCHMARK(BM_DesktopStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
