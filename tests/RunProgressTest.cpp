// The run's progress on the real game scene: the bar from the start to the finish line and
// the stage row, as the scene wires them, while a runner holds the finger down and runs.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "TallstackProcess.h"
#include "core/EX_GameManager.h"
#include "core/StageUIManager.h"
#include "platform/DebugLog.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/TexturePatterns.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "scenes/GameScenes.h"
#include "screens/EX_UIManager.h"
#include "world/PlayerRunnerController.h"

namespace {

// Two short levels without obstacles: one plain, one with stage ends at z 30 and 60.
constexpr const char* kPlain = R"({"name": "Plain", "trackLength": 80, "objects": [
    {"type": "billLine", "x": 0, "z": 10, "count": 6}]})";
constexpr const char* kStaged = R"({"name": "Staged", "trackLength": 90, "objects": [
    {"type": "billLine", "x": 0, "z": 10, "count": 6},
    {"type": "stageEnd", "z": 30}, {"type": "stageEnd", "z": 60}]})";

struct RunProgress : ::testing::Test {
    TempFolder levels;
    TestEngine engine;

    RunProgress() {
        levels.write("level01.json", kPlain);
        levels.write("level02.json", kStaged);
        levels.write("level03.json", kPlain);  // the factory opens the scene from level 3
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        GameSceneOptions options;
        options.levelsDir = levels.path().string();
        registerGameScenes(engine, options);
    }

    // Loads level `won` + 1, gives the first tap and holds the finger down: a straight run.
    void start(int won) {
        ts::Prefs().setInt("level", won);
        ts::Scenes().loadSceneNow(1);
        frame();
        ts::Scenes().findByName("FirstTap")->getComponent<ts::Button>()->click();
        ts::Input().queuePress({540.0f, 600.0f});
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    // Runs until the runner is past `z` (or has reached the finish line).
    void runTo(float z) {
        for (int i = 0; i < 60 * 30 && runnerZ() < z && !runner().finishLine; ++i) frame();
    }
    static PlayerRunnerController& runner() { return *EX_GameManager::Instance()->playerRunnerController; }
    static float runnerZ() { return runner().transform().position().z; }
    static float bar() { return EX_UIManager::Instance()->progressionSlider->value(); }
    static bool barShows() { return EX_UIManager::Instance()->progressionSlider->gameObject().activeInHierarchy(); }
    static void click(const char* control) { ts::Scenes().findByName(control)->getComponent<ts::Button>()->click(); }

    static std::vector<std::string> looks() {
        std::vector<std::string> out;
        for (const auto& ind : StageUIManager::Instance()->stageInds) {
            const std::string& sprite = ind->getComponent<ts::Image>()->sprite;
            out.push_back(sprite == StageUIManager::Instance()->currentSprite     ? "current"
                          : sprite == StageUIManager::Instance()->completedSprite ? "done"
                                                                                  : "ahead");
        }
        return out;
    }
    using Looks = std::vector<std::string>;
};

}  // namespace

TEST_F(RunProgress, AStagedLevelShowsOneIndicatorPerStageAndEachStageEndMovesTheLooksOn) {
    start(1);
    ASSERT_EQ(StageUIManager::Instance()->stageInds.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ts::GameObject* ind = ts::Scenes().findByName("stageInds" + std::to_string(i));
        ASSERT_NE(ind, nullptr) << i;
        EXPECT_TRUE(ind->activeInHierarchy());
        EXPECT_EQ(ind->transform().child(0).gameObject().getComponent<ts::TextLabel>()->text, std::to_string(i + 1));
    }
    // Every look is a picture the renderer draws itself, none a file to download.
    ts::Pixels picture;
    for (const std::string& look : {StageUIManager::Instance()->stageInds[1]->getComponent<ts::Image>()->sprite,
                                    StageUIManager::Instance()->currentSprite, StageUIManager::Instance()->completedSprite})
        EXPECT_TRUE(ts::makePattern(look, picture)) << look;
    EXPECT_EQ(looks(), (Looks{"current", "ahead", "ahead"}));
    runTo(31.0f);
    EXPECT_EQ(looks(), (Looks{"done", "current", "ahead"}));
    runTo(61.0f);
    EXPECT_EQ(looks(), (Looks{"done", "done", "current"}));
    // The finish line ends the last stage; the level is won by the column, not by the row.
    runTo(1000.0f);
    ASSERT_TRUE(runner().finishLine);
    EXPECT_EQ(looks(), (Looks{"done", "done", "done"}));
    EXPECT_NE(EX_GameManager::Instance()->state, EX_GameManager::STATE::Win);
}

TEST_F(RunProgress, ALevelWithoutStageEndsShowsNoRowAndTheBarFillsAlongTheRunToTheFinishLine) {
    start(0);
    EXPECT_TRUE(StageUIManager::Instance()->stageInds.empty());
    EXPECT_EQ(ts::Scenes().findByName("stageInds0"), nullptr);
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    // The finish line lies 4 past the track's end, at z 84.
    float last = 0.0f;
    for (float z : {21.0f, 42.0f, 63.0f}) {
        runTo(z);
        EXPECT_NEAR(bar(), runnerZ() / 84.0f, 1e-4f) << z;
        EXPECT_GT(bar(), last) << z;
        last = bar();
    }
    EXPECT_LT(last, 1.0f);
    runTo(1000.0f);
    ASSERT_TRUE(runner().finishLine);
    frame();
    EXPECT_FLOAT_EQ(bar(), 1.0f);
}

TEST_F(RunProgress, AProgressBarTheSceneDidNotWireIsLoggedOnceAndTheRunGoesOn) {
    start(0);
    EX_UIManager::Instance()->progressionSlider.reset();
    runTo(40.0f);
    int reports = 0;
    for (const ts::LogLine& line : ts::Log().take())
        reports += line.text == "Scene reference not set: EX_UIManager.progressionSlider";
    EXPECT_EQ(reports, 1);
    EXPECT_GE(runnerZ(), 40.0f);
}

// Before the first tap an empty bar says nothing, and the screens the player may open then
// have the top of the screen: the progress stays out of sight over the factory the scene
// opens on from level 3 (and the welcome back over it) and over the shop, and comes in with
// the first tap.
TEST_F(RunProgress, TheBarStaysOutOfTheWayOfTheFactoryAndTheShopAndComesInWithTheRun) {
    ts::Prefs().setInt("level", 2);
    ts::Scenes().loadSceneNow(1);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_FALSE(ts::Scenes().findByName("dragToPlay")->activeInHierarchy()) << "the factory is not open";
    EXPECT_FALSE(barShows()) << "over the factory";
    click("OpenShop");
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(barShows()) << "over the shop";
    click("CloseShop");
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(barShows()) << "back from the shop";

    click("FirstTap");
    ts::Input().queuePress({540.0f, 600.0f});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(barShows());
    EXPECT_GT(bar(), 0.0f);
}
