// The factory view that opens a level says how to start the run: the hint sits clear of
// every control and card on the factory's screen, at phone and wide sizes, and goes with
// the tap that starts the run.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "core/EX_GameManager.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"

namespace {

bool shown(const char* name) {
    const ts::GameObject* go = ts::Scenes().findByName(name);
    return go && go->activeInHierarchy();
}

ts::UiRect::Rect rectOf(const char* name) { return ts::Scenes().findByName(name)->getComponent<ts::UiRect>()->canvasRect(); }

bool overlap(const ts::UiRect::Rect& a, const ts::UiRect::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Case {
    const char* what;
    int width, height;
    int spawnerLevel;  // 0: the factory's introduction, with its build button
    bool welcomeBack;
};

class FactoryTapHint : public ::testing::TestWithParam<Case> {};

TEST_P(FactoryTapHint, ShowsClearOfTheFactorysControlsAndGoesWithTheTapThatStartsTheRun) {
    const Case& c = GetParam();
    ts::UiSystem ui;
    TestEngine engine;
    ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ts::Input().setScreenSize(c.width, c.height);
    ui.install(engine);
    registerGameScenes(engine);
    ts::Prefs().setInt("level", 6);
    ts::Prefs().setInt("FactoryObjspawnerLevel", c.spawnerLevel);
    ts::Scenes().loadSceneNow(1);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);
    if (c.welcomeBack) ts::Scenes().findByName("welcomeBackPanel")->setActive(true);
    engine.frame(1.0f / 60.0f);

    ASSERT_TRUE(shown("factoryTapHint")) << c.what;
    const ts::UiRect::Rect hint = rectOf("factoryTapHint");
    for (const char* other : {"canvas:building", "canvas:spawner", "canvas:exchange", "canvas:atm", "CollectMoney",
                              "IntroBuildButton", "HapticButton", "SoundButton", "OpenShop", "levelTxts0",
                              "coinCounter", "CloseFactory", "card"})
        if (shown(other)) {
            EXPECT_FALSE(overlap(hint, rectOf(other))) << c.what << ": the hint covers " << other;
        }

    // Any tap starts the run; the hint goes with the factory view.
    ts::Input().queuePress({c.width * 0.5f, c.height * 0.5f});
    engine.frame(1.0f / 60.0f);
    ts::Input().queueRelease();
    for (int i = 0; i < 80; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(EX_GameManager::Instance()->state, EX_GameManager::STATE::Play) << c.what;
    EXPECT_FALSE(shown("factoryTapHint")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FactoryTapHint,
                         ::testing::Values(Case{"720x1280, level cards", 720, 1280, 1, false},
                                           Case{"780x1688, the introduction", 780, 1688, 0, false},
                                           Case{"720x1280, welcome back", 720, 1280, 1, true},
                                           Case{"1280x720, level cards", 1280, 720, 2, false}));

}  // namespace
