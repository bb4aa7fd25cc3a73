#pragma once
// A headless engine stepped by whole 1/60 s frames: the base of the scene fixtures.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"

struct EngineTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    TestEngine engine;

    void frame() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // As many frames as `seconds` of game time, to the nearest frame.
    void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Loads the game scene with `level` levels won and runs its first frame.
    void load(int level = 0) {
        ts::Prefs().setInt("level", level);
        ts::Scenes().loadSceneNow(1);
        frame();
    }

protected:
    // A bare scene object, for the fixtures' stand-ins of the game's objects.
    static ts::GameObject& make(const std::string& name, ts::Transform* parent = nullptr, bool active = true) {
        ts::GameObject& go = ts::GameObject::create(name, parent);
        go.setActive(active);
        return go;
    }
};
