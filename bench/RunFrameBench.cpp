// One frame of the real game scene mid-run: 60 bills carried, 400 loose bills in sight,
// gates and obstacles ahead, the pointer held and steering. Game logic plus physics, one
// core, headless. Goal: under 100 us per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/EX_GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"
#include "world/HitCheck.h"

namespace fs = std::filesystem;

namespace {

// 400 loose bills in four lines beside the row's path, with gates and cards among them.
std::string crowdedLevel() {
    std::string objects;
    for (float x : {-2.2f, -1.3f, 1.3f, 2.2f})
        objects += R"({ "type": "billLine", "x": )" + std::to_string(x) + R"(, "z": 12, "count": 100, "spacing": 0.9 },)";
    for (int i = 0; i < 6; ++i) {
        const std::string z = std::to_string(20 + 14 * i);
        objects += R"({ "type": "upgradeGate", "x": 0, "z": )" + z + R"(, "width": 1.6 },)";
        objects += R"({ "type": "hand", "x": 0, "z": )" + std::to_string(27 + 14 * i) +
                   R"(, "phases": [ { "mode": "move", "vector": [0, 1.5, 0], "time": 0.6 }, )"
                   R"({ "mode": "move", "vector": [0, -1.5, 0], "time": 0.6 } ] },)";
    }
    objects.pop_back();
    return R"({ "name": "crowd", "trackLength": 300, "objects": [ )" + objects + " ] }";
}

struct RunningScene {
    fs::path dir = fs::temp_directory_path() / "tallstack-bench-crowd";
    ts::UiSystem ui;
    ts::Engine engine;

    RunningScene() {
        fs::create_directories(dir);
        std::ofstream(dir / "crowd.json") << crowdedLevel();
        ui.install(engine);
        GameSceneOptions options;
        options.levelsDir = dir.string();
        registerGameScenes(engine, options);
        engine.log().setEcho(false);
    }
    ~RunningScene() { fs::remove_all(dir); }

    // A fresh run: 60 bills in the hand, started, the pointer down.
    void restart() {
        engine.scenes().loadSceneNow(1);
        engine.frame(1.0f / 60.0f);
        EX_GameManager& gm = *EX_GameManager::Instance();
        for (int i = 0; i < 60; ++i) gm.TakeCash(gm.cashHolderPrefab->instantiate());
        gm.FirstTap();
        engine.input().queuePress({540, 600});
        for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    }
};

void BM_RunFrameCrowded(benchmark::State& state) {
    RunningScene scene;
    int frame = 0;
    scene.restart();
    for (auto _ : state) {
        if (++frame % 240 == 0) {
            state.PauseTiming();
            scene.restart();
            state.ResumeTiming();
        }
        // A gentle steer, so the row snakes.
        const float x = 540.0f + 40.0f * static_cast<float>((frame / 30) % 2 ? 1 : -1) * static_cast<float>(frame % 30);
        scene.engine.input().queueMove({x, 600.0f});
        scene.engine.frame(1.0f / 60.0f);
    }
    EX_GameManager& gm = *EX_GameManager::Instance();
    state.counters["carried"] = static_cast<double>(gm.moneys.size());
    state.counters["colliders"] = static_cast<double>(scene.engine.physics().colliderCount());
}
BENCHMARK(BM_RunFrameCrowded)->Unit(benchmark::kMicrosecond);

}  // namespace
