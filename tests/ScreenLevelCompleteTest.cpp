#include "ScreenScene.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/services/Services.h"

#include <cmath>
#include <optional>

using screentest::ScreenScene;

namespace {
struct LevelComplete : ScreenScene {
    // Loads level `won` (0-based), carries `hand` to the finish and wins it.
    void winLevel(int won, float hand = 10.9f) {
        load(won);
        game().handScore = hand;
        game().Win();
    }
    float fillOf(const std::string& id) {
        return object("fillDatas:" + id).transform().child(0).gameObject().getComponent<ts::Image>()->fillAmount;
    }
    // Seconds until `name` shows, up to `limit`.
    float secondsUntilShown(const std::string& name, float limit) {
        float t = 0;
        for (; t < limit && !shown(name); t += kFrame) frame();
        return t;
    }
    bool reloaded(const ts::Ref<EX_UIManager>& before) const { return !before; }
    // The reward the store keeps until a claim pays it; null when none waits.
    std::optional<int> waiting() {
        if (!ts::Prefs().hasKey("PendingLevelReward")) return std::nullopt;
        return ts::Prefs().getInt("PendingLevelReward", 0);
    }
};

struct OfferCase {
    int won;  // currentLevelNumber of the level just won
    const char* skin;
    float start, end;
    bool offersSkin;
};

struct SkinProgress : LevelComplete, ::testing::WithParamInterface<OfferCase> {};
}  // namespace

// Default offer levels 4, 8, 12, 16, 20: the bar of the next skin on offer, where it
// starts and ends, and whether the level reaches that skin.
INSTANTIATE_TEST_SUITE_P(DefaultOfferLevels, SkinProgress,
                         ::testing::Values(OfferCase{0, "ch_vampire", 0.0f, 0.25f, false},
                                           OfferCase{2, "ch_vampire", 0.5f, 0.75f, false},
                                           OfferCase{3, "ch_vampire", 0.75f, 1.0f, true},
                                           OfferCase{4, "ch_lady", 0.0f, 0.25f, false},
                                           OfferCase{19, "ch_santa", 0.75f, 1.0f, true}));

TEST_P(SkinProgress, WinningFillsTheNextSkinsBarAndOffersItOnItsLevel) {
    const OfferCase c = GetParam();
    winLevel(c.won);
    EXPECT_TRUE(shown("newSkinFill"));
    EXPECT_TRUE(shown(std::string("fillDatas:") + c.skin));
    EXPECT_FLOAT_EQ(fillOf(c.skin), c.start);
    run(1.05f);
    EXPECT_FLOAT_EQ(fillOf(c.skin), c.end);
    EXPECT_EQ(shown("newSkinClaim"), c.offersSkin);
    EXPECT_EQ(shown("nextLevelButton"), !c.offersSkin);
}

TEST_F(LevelComplete, AnOfferListWithABadPieceKeepsEverySkinOnItsOwnLevel) {
    for (const auto& [won, skin] : {std::pair{7, "ch_lady"}, std::pair{11, "ch_rapper"}}) {
        SCOPED_TRACE(skin);
        ts::Prefs().setString("SkinOfferLevels", "4,8x,12");
        winLevel(won);
        run(1.05f);
        EXPECT_TRUE(shown(std::string("fillDatas:") + skin));
        EXPECT_FLOAT_EQ(fillOf(skin), 1.0f);
        EXPECT_TRUE(shown("newSkinClaim"));
    }
}

TEST_F(LevelComplete, BeyondTheLastOfferThereIsNoBarAndTheCoinsAreOfferedAtOnce) {
    winLevel(20);
    EXPECT_FALSE(shown("newSkinFill"));
    EXPECT_TRUE(shown("nextLevelButton"));
    EXPECT_FALSE(shown("playUi"));
}

TEST_F(LevelComplete, StarsRevealOneAfterAnotherWithBurstAndPulseWhenEachHasGrown) {
    winLevel(25);
    haptics(ts::HapticKind::Rigid);
    run(0.28f);
    EXPECT_FALSE(shown("stars0"));
    run(0.05f);
    EXPECT_TRUE(shown("stars0"));
    EXPECT_FALSE(shown("stars1"));
    run(0.2f);
    EXPECT_TRUE(shown("stars1"));
    EXPECT_FALSE(shown("starParticles0"));
    run(0.2f);  // 0.73 s: the third star shows and the first has grown
    EXPECT_TRUE(shown("stars2"));
    EXPECT_TRUE(shown("starParticles0"));
    EXPECT_FALSE(shown("starParticles1"));
    EXPECT_EQ(haptics(ts::HapticKind::Rigid), 1);
    run(0.4f);  // 1.13 s
    EXPECT_TRUE(shown("starParticles2"));
    EXPECT_EQ(haptics(ts::HapticKind::Rigid), 2);
    EXPECT_EQ(object("stars2").transform().localScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(object("stars2").getComponent<ts::Image>()->alpha(), 1.0f);
}

TEST_F(LevelComplete, PlainClaimAppearsAfterTheDefaultTwoSecondsAndAConfiguredDelay) {
    winLevel(25);
    EXPECT_NEAR(secondsUntilShown("CoinNoThanksButton", 5.0f), 2.0f, 0.05f);

    ts::Prefs().setInt("ContinueButtonDelay", 4);
    winLevel(25);
    EXPECT_NEAR(secondsUntilShown("CoinNoThanksButton", 6.0f), 4.0f, 0.05f);
}

TEST_F(LevelComplete, HandScoreTenPointNineShowsThirtyAndTheDeclinePaysTen) {
    ts::Prefs().setInt("Coin", 100);
    winLevel(25, 10.9f);
    EXPECT_EQ(waiting(), 10);  // stored with the win, before any claim
    EXPECT_EQ(object("claim3xtext").getComponent<ts::TextLabel>()->text, "30");
    run(2.1f);
    ui().GetCoinNoThanksButton();
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(shown("CoinParticle"));
    run(0.95f);
    EXPECT_EQ(wallet().Currentcoin, 100);  // nothing before the coins have flown
    run(0.1f);
    EXPECT_EQ(wallet().Currentcoin, 110);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 110);
    EXPECT_EQ(waiting(), std::nullopt);  // off the store in the frame that paid
    EXPECT_FALSE(shown("CoinNoThanksButton"));
    ts::Ref<EX_UIManager> panel(&ui());
    run(2.4f);
    EXPECT_FALSE(reloaded(panel));
    run(0.15f);
    ASSERT_TRUE(reloaded(panel));
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 26);
    EXPECT_EQ(coinLabel(), "110");
}

TEST_F(LevelComplete, FinishedCoinVideoPaysThreeTimesTheTruncatedHandScore) {
    ts::Prefs().setInt("Coin", 100);
    winLevel(25, 10.9f);
    ui().GetCoinButtonAD();
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(requestedVideo(), ADManager::Buttons::Claim_x3);
    ui().GetCoinButtonSuccess();
    EXPECT_EQ(waiting(), 30);  // the finished video has earned the tripled amount
    run(1.05f);
    EXPECT_EQ(wallet().Currentcoin, 130);
    EXPECT_EQ(waiting(), std::nullopt);
    EXPECT_FALSE(inputOn());  // stays off until the reload
    ts::Ref<EX_UIManager> panel(&ui());
    run(1.5f);
    ASSERT_TRUE(reloaded(panel));
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 130);
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 26);
}

TEST_F(LevelComplete, SkippedCoinVideoPaysThePlainAmountOnceAndMovesOnAfterThreeAndAHalfSeconds) {
    winLevel(25, 10.9f);
    ui().GetCoinButtonAD();
    ui().GetCoinButtonSkip();
    ts::Ref<EX_UIManager> panel(&ui());
    run(3.45f);
    EXPECT_FALSE(reloaded(panel));
    EXPECT_EQ(wallet().Currentcoin, 10);
    run(0.1f);
    ASSERT_TRUE(reloaded(panel));
    run(2.0f);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 10);
}

TEST_F(LevelComplete, FailedCoinVideoPaysNothingAndLeavesBothControlsUsable) {
    winLevel(25, 10.9f);
    run(2.1f);
    ui().GetCoinButtonAD();
    ui().GetCoinButtonFail();
    run(3.0f);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown("nextLevelButton"));
    EXPECT_TRUE(shown("CoinNoThanksButton"));
    EXPECT_EQ(wallet().Currentcoin, 0);
    ui().GetCoinNoThanksButton();  // and the plain claim still pays
    run(1.1f);
    EXPECT_EQ(wallet().Currentcoin, 10);
}

TEST_F(LevelComplete, ClaimedSkinIsSelectedMarkedAndWornFromTheNextSceneStart) {
    winLevel(3);
    run(1.05f);
    ASSERT_TRUE(shown("newSkinClaim"));
    EXPECT_FALSE(shown("newSkinClaimNoThanks"));
    EXPECT_NEAR(secondsUntilShown("newSkinClaimNoThanks", 3.0f), 2.0f, 0.05f);
    events();
    ui().NewSkinClaimRwButton();
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(requestedVideo(), ADManager::Buttons::ClaimFill);
    EXPECT_EQ(events().back(), "rw_SkinClaim_Tapped");
    ui().NewSkinClaimSuccess();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(ts::Prefs().getInt("ch_vampire", -1), 3);
    EXPECT_EQ(ts::Prefs().getInt("ch_banker", -1), 2);
    EXPECT_TRUE(shown("claimedIndicator"));
    EXPECT_FALSE(shown("availableIndicator"));
    EXPECT_FALSE(shown("newSkinClaim"));
    EXPECT_FALSE(shown("newSkinClaimNoThanks"));
    EXPECT_TRUE(shown("nextLevelButton"));

    load(4);
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_vampire");
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 3);
}

TEST_F(LevelComplete, DeclinedOrFailedSkinOfferMarksItAvailableAndLeavesItClaimableInTheShop) {
    winLevel(3);
    run(1.05f);
    ui().NewSkinClaimRwButton();
    ui().NewSkinClaimFailed();
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown("availableIndicator"));
    EXPECT_TRUE(shown("nextLevelButton"));
    EXPECT_EQ(ts::Prefs().getInt("ch_vampire", -1), 0);

    winLevel(3);
    run(1.05f);
    ui().NewSkinCliamNoThanksButton();
    EXPECT_TRUE(shown("availableIndicator"));
    EXPECT_FALSE(shown("newSkinClaim"));

    load(4);
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 1);
}

TEST_F(LevelComplete, MissingProgressBarIsReportedAndTheCoinsAreStillOffered) {
    load(3);
    ui().fillDatas.clear();
    ts::Log().take();
    game().handScore = 5;
    game().Win();
    EXPECT_TRUE(shown("nextLevelButton"));
    bool reported = false;
    for (const auto& line : ts::Log().take())
        reported |= line.level == ts::LogLevel::Error && line.text.find("ch_vampire") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(LevelComplete, WithoutTheAdGlueAVideoRequestGivesInputBackAndTheOfferStays) {
    winLevel(25, 10.9f);
    ADManager::Instance = nullptr;  // a game scene started on its own
    ui().GetCoinButtonAD();
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown("nextLevelButton"));
    EXPECT_EQ(wallet().Currentcoin, 0);
}

TEST_F(LevelComplete, ARewardLeftUnclaimedIsPaidAtTheNextStartWithTheCoinFlyAndOnlyThere) {
    ts::Prefs().setInt("Coin", 100);
    winLevel(25, 10.9f);
    ts::Log().take();
    load(26);  // the game closed on the panel: the win had stored level 26
    EXPECT_EQ(wallet().Currentcoin, 110);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 110);
    EXPECT_EQ(waiting(), std::nullopt);
    EXPECT_TRUE(shown("CoinParticle"));
    int said = 0;
    for (const auto& line : ts::Log().take())
        said += line.text.find("10 coins won but not claimed") != std::string::npos;
    EXPECT_EQ(said, 1);
    run(2.0f);
    EXPECT_EQ(coinLabel(), "110");

    load(26);
    EXPECT_EQ(wallet().Currentcoin, 110);
    EXPECT_FALSE(shown("CoinParticle"));
}

// Replaying a won level steps the level back; the win was earned, so its plain reward is
// paid as the replay starts, and the replay's own win pays its own reward.
TEST_F(LevelComplete, ReplayAfterAWinPaysThatWinOnceAndTheReplaysWinAgain) {
    ts::Prefs().setInt("Coin", 100);
    winLevel(25, 10.9f);
    ui().ReplayButton();
    frames(2);  // the reload, then the new scene's starts
    ASSERT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 25);
    EXPECT_EQ(wallet().Currentcoin, 110);
    EXPECT_EQ(waiting(), std::nullopt);

    game().handScore = 20.0f;
    game().Win();
    EXPECT_EQ(waiting(), 20);
    run(2.1f);
    ui().GetCoinNoThanksButton();
    run(4.0f);
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 26);
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 130);
}

namespace {
struct ResultsCase {
    const char* name;
    std::vector<void (EX_UIManager::*)()> calls;  // on the coin offer, in this order
    int paid;                                      // coins for a hand score of 10.9
};
struct LateResults : LevelComplete, ::testing::WithParamInterface<ResultsCase> {};
}  // namespace

// However results and taps pile up (an ad network that reports twice, a result after the
// plain claim), a won level pays one claim.
INSTANTIATE_TEST_SUITE_P(
    LevelComplete, LateResults,
    ::testing::Values(
        ResultsCase{"TwoFinishedResults", {&EX_UIManager::GetCoinButtonSuccess, &EX_UIManager::GetCoinButtonSuccess}, 30},
        ResultsCase{"ASkipAfterAFinishedVideo", {&EX_UIManager::GetCoinButtonSuccess, &EX_UIManager::GetCoinButtonSkip}, 30},
        ResultsCase{"AFinishedVideoAfterThePlainClaim",
                    {&EX_UIManager::GetCoinNoThanksButton, &EX_UIManager::GetCoinButtonSuccess}, 10},
        ResultsCase{"ThePlainClaimTwice", {&EX_UIManager::GetCoinNoThanksButton, &EX_UIManager::GetCoinNoThanksButton}, 10}),
    [](const ::testing::TestParamInfo<ResultsCase>& info) { return std::string(info.param.name); });

TEST_P(LateResults, AWonLevelPaysOneClaim) {
    winLevel(25, 10.9f);
    for (auto call : GetParam().calls) {
        (ui().*call)();
        run(0.5f);
    }
    run(4.0f);
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 26);
    EXPECT_EQ(ts::Prefs().getInt("Coin", -1), GetParam().paid);
    EXPECT_EQ(waiting(), std::nullopt);
}

// The decline controls come after a delay; a delayed step must not bring one back once
// its offer has moved on.
TEST_F(LevelComplete, TheSkinDeclineDoesNotReturnOverTheCoinOfferAfterAClaimEndedIt) {
    winLevel(3);
    run(1.05f);
    ASSERT_TRUE(shown("newSkinClaim"));
    ui().NewSkinClaimRwButton();
    ui().NewSkinClaimFailed();  // before its delay of 2 s
    run(2.5f);
    EXPECT_TRUE(shown("CoinNoThanksButton"));
    EXPECT_FALSE(shown("newSkinClaimNoThanks"));

    // With no video to show the offer stays, and so must the way to decline it.
    winLevel(3);
    run(1.05f);
    ADManager::Instance = nullptr;
    ui().NewSkinClaimRwButton();
    EXPECT_TRUE(inputOn());
    run(2.1f);
    EXPECT_TRUE(shown("newSkinClaimNoThanks"));
}

TEST_F(LevelComplete, ThePlainClaimDoesNotReturnOnceAClaimIsPaying) {
    for (auto result : {&EX_UIManager::GetCoinButtonSkip, &EX_UIManager::GetCoinButtonSuccess}) {
        winLevel(25, 10.9f);
        ui().GetCoinButtonAD();
        (ui().*result)();  // before the plain claim's delay of 2 s
        run(2.5f);
        EXPECT_FALSE(shown("CoinNoThanksButton"));
    }
}

namespace {
struct HandCase {
    const char* name;
    float hand;
    const char* tripled;  // the claim's text
    int balance;          // after the tripled claim, from 0 coins
};
struct ExtremeHands : LevelComplete, ::testing::WithParamInterface<HandCase> {};
}  // namespace

// The reward is whole coins of a 32-bit hand score, tripled in 64 bits; the wallet stops at
// the largest int. No hand score shows or pays a debt.
INSTANTIATE_TEST_SUITE_P(
    LevelComplete, ExtremeHands,
    ::testing::Values(HandCase{"Infinite", INFINITY, "6.4B", INT32_MAX}, HandCase{"NotANumber", NAN, "0", 0},
                      HandCase{"BelowZero", -50.0f, "0", 0}, HandCase{"BeyondInt32", 3e9f, "6.4B", INT32_MAX},
                      HandCase{"TripledBeyondInt32", 1e9f, "3B", INT32_MAX},
                      HandCase{"TripledJustBelowTheTop", 715827840.0f, "2.1B", 2147483520}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

TEST_P(ExtremeHands, TheTripledClaimShowsAndPaysWithoutWrapping) {
    const HandCase& c = GetParam();
    winLevel(25, c.hand);
    EXPECT_EQ(object("claim3xtext").getComponent<ts::TextLabel>()->text, c.tripled);
    ui().GetCoinButtonAD();
    ui().GetCoinButtonSuccess();
    run(3.0f);
    EXPECT_EQ(ts::Prefs().getInt("Coin", -1), c.balance);
}
