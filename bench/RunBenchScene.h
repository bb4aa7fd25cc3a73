#pragma once
// The real game scene on one level file of the benchmark's own, headless, for benchmarks
// that play a run frame by frame: bills put in the hand, loose bills laid beside the path,
// the pointer held and swaying the row less than the gap to them.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/TestEngine.h"
#include "core/EX_GameManager.h"
#include "platform/DebugLog.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/RunPrefabs.h"
#include "world/HitCheck.h"

namespace benchscene {

inline int looseBills() {
    int n = 0;
    for (const HitCheck* hc : ts::Scenes().findObjectsOfType<HitCheck>())
        if (!hc->atm && !hc->hit) ++n;
    return n;
}

struct RunningScene {
    std::filesystem::path dir;
    ts::UiSystem ui;
    TestEngine engine;
    int frame = 0;

    RunningScene(const std::string& name, const std::string& level)
        : dir(std::filesystem::temp_directory_path() / ("tallstack-bench-" + name)) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (name + ".json")) << level;
        ui.install(engine);
        GameSceneOptions options;
        options.levelsDir = dir.string();
        registerGameScenes(engine, options);
        ts::Log().setEcho(false);
    }
    ~RunningScene() { std::filesystem::remove_all(dir); }

    static EX_GameManager& game() { return *EX_GameManager::Instance(); }

    // A fresh scene, `carried` bills in the hand, the run started and the pointer down.
    void restart(int carried) {
        ts::Scenes().loadSceneNow(1);
        engine.frame(1.0f / 60.0f);
        take(carried);
        game().FirstTap();
        ts::Input().queuePress(pointerAt(0));
        frame = 0;
    }

    void take(int bills) {
        for (int i = 0; i < bills; ++i) game().TakeCash(game().cashHolderPrefab->instantiate());
    }

    // `count` loose bills in four lines beside the path from z 12, spaced to fit `length`
    // units: the nearest edge is 1.0 from the middle, the row's bills are 0.8 wide and sway
    // 0.4 either side. Laid straight into the scene: no level file holds this many.
    static void layLoose(int count, float length) {
        const float xs[] = {-2.3f, -1.4f, 1.4f, 2.3f};
        const int perLine = (count + 3) / 4;
        const float spacing = length / static_cast<float>(perLine);
        for (int i = 0; i < count; ++i)
            RunPrefabs::placeBill(BillKind::Cash, {xs[i % 4], 1.0f, 12.0f + spacing * static_cast<float>(i / 4)},
                                  nullptr);
    }

    // A slow sway of the finger, so the row snakes without reaching the loose lines.
    glm::vec2 pointerAt(int f) {
        const float swayPixels = 0.03f * ts::Input().screenWidth();
        return {0.5f * ts::Input().screenWidth() + swayPixels * std::sin(0.05f * static_cast<float>(f)),
                0.6f * ts::Input().screenHeight()};
    }

    void step() {
        ++frame;
        ts::Input().queueMove(pointerAt(frame));
        engine.frame(1.0f / 60.0f);
    }
};

}  // namespace benchscene
