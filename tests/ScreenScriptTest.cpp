// The screens driven the way scripts and players drive them: taps on named controls
// through the real UI dispatcher, in the real game scene.
#include <gtest/gtest.h>

#include "AutomationTestRig.h"
#include "TallstackProcess.h"
#include "app/GameAutomation.h"
#include "app/UiAutomation.h"
#include "core/EX_GameManager.h"
#include "platform/Resources.h"
#include "platform/SaturatingTruncate.h"
#include "scenes/GameScenes.h"

using nlohmann::json;

namespace {
struct ScreenScript : ::testing::Test {
    AutomationTestRig rig;
    ScreenScript() {
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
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

TEST_F(ScreenScript, StateListsItsFieldsInTheDocumentedOrder) {
    ASSERT_EQ(rig.run("load 1\nstate\n"), 0);
    const nlohmann::ordered_json state = nlohmann::ordered_json::parse(rig.out.str());
    std::vector<std::string> keys;
    for (const auto& field : state.items()) keys.push_back(field.key());
    const std::vector<std::string> documented{"frame",   "time",  "scene",
                                              "state",   "level", "handScore",
                                              "carried", "coins", "atmCollectedMoney",
                                              "multiply", "player", "uiInput"};
    ASSERT_GE(keys.size(), documented.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + documented.size()), documented);
}

TEST_F(ScreenScript, ShopTapsReachTheirButtonsAboveTheDragArea) {
    const auto r = run(
        "load 1\nwait 0.5\n"
        "tap OpenShop\n"
        "object shopScreen\n"
        "tap skin:ch_rapper\n"
        "object ch_rapper_dummy\n"
        "tap ShowCurrencyPage\n"
        "object currency:gem\n"
        "tap CloseShop\n"
        "object playButton\n"
        "wait 0.5\n"  // the character's new look locks input for 0.4 s
        "tap HapticButton\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(active(r[0]));
    EXPECT_TRUE(active(r[1]));
    EXPECT_TRUE(active(r[2]));
    EXPECT_TRUE(active(r[3]));
}

TEST_F(ScreenScript, TheFirstTapHidesThePreRunControls) {
    const auto r = run("load 1\nwait 0.5\ntap FirstTap\nobject StackButton\nobject coinText0\nobject levelTxts0\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FALSE(active(r[0]));
    EXPECT_TRUE(active(r[1]));
    EXPECT_TRUE(active(r[2]));
}

TEST_F(ScreenScript, HoldingTheLevelLabelOpensTheDeveloperMenuAndATapDoesNot) {
    const auto r = run(
        "load 1\nwait 0.5\n"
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

// Level 1 played straight down the middle with a small starting stack wins; the plain
// claim pays the truncated hand score and level 2 shows the new balance.
TEST_F(ScreenScript, AScriptedWinOfLevelOneAndThePlainClaimReachLevelTwoWithTheNewBalance) {
    const auto won = run(
        "setpref int Coin 100\n"
        "setpref float IncStackLevel 1\n"
        "load 1\n"
        "wait 0.5\n"
        "tap FirstTap\n"
        "press 0.5 0.3\n"
        "wait 30\n"
        "release\n"
        "wait 12\n"
        "state\n"
        "object claim3xtext\n");
    ASSERT_EQ(won.size(), 2u);
    ASSERT_EQ(won[0]["state"], "Win") << won[0];
    const auto pay = static_cast<int64_t>(won[0]["handScore"].get<double>());
    ASSERT_GT(pay, 0);
    EXPECT_EQ(won[1]["text"], EX_GameManager::prettyCurrency(pay * 3, "$"));

    const auto next = run(
        "wait 2.5\n"
        "tap GetCoinNoThanksButton\n"
        "wait 4\n"
        "state\n"
        "object coinText0\n"
        "object levelTxts0\n");
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0]["level"], 1);
    EXPECT_EQ(next[0]["coins"], 100 + pay);
    EXPECT_EQ(next[1]["text"], EX_GameManager::prettyCurrency(100 + pay, "$"));
    EXPECT_EQ(next[2]["text"], "LEVEL 2");
}

namespace {

// The real binary from its start scene (ad glue and test ad network included): level 1 is
// won straight down the middle (`setup` may change the store first), then `claim` takes
// the reward. Replies: the state at the coin offer, then the coin label, the stored coins
// and the level label on level 2.
std::vector<json> winLevelOneThen(const std::string& claim, const std::string& setup = "") {
    TempFolder tmp;
    const TallstackRun run = runTallstack(
        {"--headless", "--data-dir", tmp.file("data"), "--script",
         tmp.write("run.txt", "setpref int Coin 100\n"
                              "setpref float IncStackLevel 1\n" +
                                  setup +
                                  "ad init\n"
                                  "wait 1.5\n"
                                  "tap FirstTap\n"
                              "press 0.5 0.3\n"
                              "wait 30\n"
                              "release\n"
                              "wait 12\n"
                              "state\n" +
                                  claim +
                                  "wait 10\n"
                                  "object coinText0\n"
                                  "pref Coin\n"
                                  "object levelTxts0\n")});
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<json> replies;
    for (const std::string& line : run.outLines()) replies.push_back(json::parse(line));
    return replies;
}

}  // namespace

TEST(ScreenScriptRun, ThePlainClaimPaysTheHandScoreAndAFinishedVideoThreeTimesIt) {
    const auto plain = winLevelOneThen("tap GetCoinNoThanksButton\n");
    const auto tripled = winLevelOneThen("ad rewarded finished\ntap GetCoinButtonAD\n");
    for (const auto* r : {&plain, &tripled}) {
        ASSERT_EQ(r->size(), 4u);
        ASSERT_EQ((*r)[0]["state"], "Win");
        EXPECT_EQ((*r)[3]["text"], "LEVEL 2");
    }
    const auto pay = static_cast<int>(plain[0]["handScore"].get<double>());
    ASSERT_GT(pay, 0);
    EXPECT_EQ(plain[2]["value"], 100 + pay);
    EXPECT_EQ(plain[1]["text"], EX_GameManager::prettyCurrency(100 + pay, "$"));
    EXPECT_EQ(static_cast<int>(tripled[0]["handScore"].get<double>()), pay);  // the same run
    EXPECT_EQ(tripled[2]["value"], 100 + 3 * pay);
    EXPECT_EQ(tripled[1]["text"], EX_GameManager::prettyCurrency(100 + 3 * pay, "$"));
}

// Income values far beyond play make the hand score 5.5e9 or infinite. The money tag and
// the tripled claim show positive amounts, and the wallet stops at the largest int,
// saying so once, instead of wrapping to a debt.
TEST(ScreenScriptRun, AnEnormousHandScoreShowsPositiveAmountsAndFillsTheWalletWithoutWrapping) {
    for (const char* income : {"1e7", "3e38"}) {
        SCOPED_TRACE(income);
        const auto r = winLevelOneThen(
            "object handscoreText\nobject claim3xtext\nad rewarded finished\ntap GetCoinButtonAD\nwait 8\nlog\n",
            std::string("setpref int Coin 2000000000\nsetpref float IncomeValue ") + income + "\n");
        ASSERT_EQ(r.size(), 7u);
        ASSERT_EQ(r[0]["state"], "Win");
        const double hand = r[0]["handScore"].is_null() ? INFINITY : r[0]["handScore"].get<double>();
        EXPECT_GT(hand, 1e9);
        EXPECT_EQ(r[1]["text"], EX_GameManager::prettyCurrency(ts::saturatingTruncate<int64_t>(hand), "$"));
        EXPECT_EQ(r[2]["text"], "6.4B");  // three times the largest int
        int full = 0;
        for (const json& line : r[3]) full += line["text"].get<std::string>().find("balance is full") != std::string::npos;
        EXPECT_EQ(full, 1);
        EXPECT_EQ(r[4]["text"], "2.1B");
        EXPECT_EQ(r[5]["value"], INT32_MAX);
    }
}
