// The screens driven the way scripts and players drive them: taps on named controls
// through the real UI dispatcher, in the real game scene.
#include <gtest/gtest.h>

#include "AutomationTestRig.h"
#include "core/EX_GameManager.h"
#include "scenes/GameAutomation.h"
#include "scenes/GameScenes.h"
#include "scenes/UiAutomation.h"

using nlohmann::json;

namespace {
struct ScreenScript : ::testing::Test {
    AutomationTestRig rig;
    ScreenScript() {
        rig.engine.resources().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameAutomation(rig.protocol);
        registerScreenAutomation(rig.protocol);
        registerGameScenes(rig.engine);
    }
    // Runs `script`, expecting every line to succeed; returns its replies.
    std::vector<json> run(const std::string& script) {
        EXPECT_EQ(rig.run(script), 0) << rig.out.str();
        return rig.replies();
    }
    static bool active(const json& reply) { return reply.at("active").get<bool>(); }
};
}  // namespace

TEST_F(ScreenScript, StateReportsTheWalletsCoins) {
    const auto r = run("state\nsetpref int Coin 1250\nload 1\nstate\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0]["coins"].is_null());  // the start scene has no wallet
    EXPECT_EQ(r[1]["coins"], 1250);
}

TEST_F(ScreenScript, ShopTapsReachTheirButtonsAboveTheDragArea) {
    const auto r = run(
        "load 1\n"
        "tap OpenShop\n"
        "object shopScreen\n"
        "tap skin:ch_rapper\n"
        "object ch_rapper_dummy\n"
        "tap ShowCurrencyPage\n"
        "object currency:gem\n"
        "tap CloseShop\n"
        "object playButton\n"
        "tap HapticButton\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(active(r[0]));
    EXPECT_TRUE(active(r[1]));
    EXPECT_TRUE(active(r[2]));
    EXPECT_TRUE(active(r[3]));
}

TEST_F(ScreenScript, TheFirstTapHidesThePreRunControls) {
    const auto r = run("load 1\ntap FirstTap\nobject StackButton\nobject coinText0\nobject levelTxts0\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FALSE(active(r[0]));
    EXPECT_TRUE(active(r[1]));
    EXPECT_TRUE(active(r[2]));
}

TEST_F(ScreenScript, HoldingTheLevelLabelOpensTheDeveloperMenuAndATapDoesNot) {
    const auto r = run(
        "load 1\n"
        "tap levelTxts0\n"
        "object developerMenu\n"
        "press 0.5 0.94\n"
        "wait 2\n"
        "release\n"
        "frames 1\n"
        "object developerMenu\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(active(r[0]));
    EXPECT_TRUE(active(r[1]));
}

TEST_F(ScreenScript, WinningLevelOneAndTappingThePlainClaimShowsTheNewBalanceOnLevelTwo) {
    run("setpref int Coin 100\nload 1\ntap FirstTap\n");
    EX_GameManager::Instance()->handScore = 57.9f;
    EX_GameManager::Instance()->Win();
    const auto r = run(
        "wait 3.1\n"
        "object claim3xtext\n"
        "tap GetCoinNoThanksButton\n"
        "wait 3.6\n"
        "state\n"
        "object coinText0\n"
        "object levelTxts0\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]["text"], "171");
    EXPECT_EQ(r[1]["level"], 1);
    EXPECT_EQ(r[1]["coins"], 157);
    EXPECT_EQ(r[2]["text"], "157");
    EXPECT_EQ(r[3]["text"], "LEVEL 2");
}
