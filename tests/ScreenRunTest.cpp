#include "ScreenScene.h"
#include "platform/SceneManager.h"
#include "services/AdTimerManager.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"

using screentest::ScreenScene;
using STATE = EX_GameManager::STATE;

namespace {
struct RunScreens : ScreenScene {
    // The scene reload that a button asked for has happened by the end of the frame.
    bool reloadsOnNextFrame() {
        // The reference turns empty when the old manager is destroyed with its scene, which is the
        // sign of a reload. The call spends a frame even when nothing was asked for, so it must
        // directly follow the button.
        ts::Ref<EX_UIManager> before(&ui());
        frame();
        return !before;
    }
};
}  // namespace

TEST_F(RunScreens, LevelLabelsShowTheLevelNumberFromOne) {
    load(0);
    EXPECT_EQ(object("levelTxts0").getComponent<ts::TextLabel>()->text, "LEVEL 1");
    load(11);
    EXPECT_EQ(object("levelTxts0").getComponent<ts::TextLabel>()->text, "LEVEL 12");
}

// Forcing haptics off writes 0 over the player's own setting. That is why the second load, with
// the force lifted, brings the toggle back but still finds haptics off.
TEST_F(RunScreens, ForcedOffHapticsHideTheToggleAndStayOffWhenTheForceEnds) {
    ts::Prefs().setInt("HapticsForceDeactive", 1);
    load();
    EXPECT_FALSE(shown("switchHapticsButton"));
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", -1), 0);
    EXPECT_FALSE(ts::Sdks().haptics.enabled());
    // activeSelf reads each sprite's own flag, whatever the hidden toggle does to its visibility.
    EXPECT_TRUE(object("hapticDeactiveSprite").activeSelf());
    EXPECT_FALSE(object("hapticActiveSprite").activeSelf());

    ts::Prefs().setInt("HapticsForceDeactive", 0);
    load();
    EXPECT_TRUE(shown("switchHapticsButton"));
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", -1), 0);
    EXPECT_TRUE(shown("hapticDeactiveSprite"));
}

TEST_F(RunScreens, HapticButtonFlipsTheSettingAndAnyValueButOneCountsAsOff) {
    load();
    EXPECT_TRUE(shown("hapticActiveSprite"));  // default on
    ui().HapticButton();
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", -1), 0);
    EXPECT_TRUE(shown("hapticDeactiveSprite"));
    EXPECT_FALSE(shown("hapticActiveSprite"));

    // A stored 2 is not 1 and so counts as off: the tap turns haptics on and stores 1, where
    // flipping by 1 - 2 would store -1.
    ts::Prefs().setInt("HapticsActive", 2);
    ui().HapticButton();
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", -1), 1);
    EXPECT_TRUE(ts::Sdks().haptics.enabled());
    EXPECT_TRUE(shown("hapticActiveSprite"));
}

TEST_F(RunScreens, PlayButtonRestoresTimeAndHidesItselfWithoutStartingTheRun) {
    load();
    // Stops time first, so that the value of 1 below can only come from the button.
    ts::Time().setTimeScale(0.0f);
    ui().PlayButton();
    EXPECT_EQ(ts::Time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("playButton"));
    EXPECT_EQ(game().state, STATE::Pause);
}

// Winning level 4 stores 5 at once, so a replay has to step back to 4. A loss stores no new level,
// and stepping back there would wrongly give 3.
TEST_F(RunScreens, ReplayAfterAWinReplaysTheSameLevelAndAfterALossLeavesItAlone) {
    load(4);
    game().Win();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 5);
    ui().ReplayButton();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 4);
    ASSERT_TRUE(reloadsOnNextFrame());
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 4);

    // Runs the new scene's starts before the level is lost.
    frame();
    game().Lose();
    ui().ReplayButton();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 4);
    EXPECT_EQ(events().back(), "ReplayButton");
    EXPECT_TRUE(reloadsOnNextFrame());
}

// The win stores level 7, then the switch wipes the store, writes its own value and replays. The
// wiped level reads as 0, and the step back after a win would make it -1 without a lower limit.
TEST_F(RunScreens, AbSwitchWipesTheStoreKeepsItsValueAndNeverStoresALevelBelowZero) {
    ts::Prefs().setInt("Coin", 900);
    load(6);
    game().Win();
    ui().FinishAnimAB(1);
    EXPECT_EQ(ts::Prefs().getInt("FinishAnimationAB", -1), 1);
    EXPECT_FALSE(ts::Prefs().hasKey("Coin"));
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 0);  // wiped, and replay-after-win does not go to -1
    ASSERT_TRUE(reloadsOnNextFrame());
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 0);

    ui().IncClickbaitAB(1);
    EXPECT_EQ(ts::Prefs().getInt("IncrementalRewardedAB", -1), 1);
    // The second switch wipes the first one's value too, so one variant at a time survives.
    EXPECT_FALSE(ts::Prefs().hasKey("FinishAnimationAB"));
}

TEST_F(RunScreens, LevelDesignSteppingStopsAtBothEnds) {
    // Three levels, numbered 0 to 2. The test steps 0, 1, 2, stays at 2, then goes back to 1; at
    // either end the level is kept and no reload is asked for.
    levelCount = 3;
    load(0);
    ui().PreviousLevelButtonForLevelDesign();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 0);
    EXPECT_FALSE(reloadsOnNextFrame());

    ui().NextLevelButtonForLevelDesign();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 1);
    ASSERT_TRUE(reloadsOnNextFrame());
    frame();
    ui().NextLevelButtonForLevelDesign();
    ASSERT_TRUE(reloadsOnNextFrame());
    frame();
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 2);
    ui().NextLevelButtonForLevelDesign();  // the last level
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 2);
    EXPECT_FALSE(reloadsOnNextFrame());

    ui().PreviousLevelButtonForLevelDesign();
    EXPECT_EQ(ts::Prefs().getInt("level", -1), 1);
    EXPECT_TRUE(reloadsOnNextFrame());
}

TEST_F(RunScreens, HomeButtonLoadsTheStartScene) {
    load();
    ui().HomeButton();
    frame();
    EXPECT_EQ(ts::Scenes().activeSceneIndex(), 0);
}

TEST_F(RunScreens, ProgressBarShowsThePlayersShareOfTheTrack) {
    load();
    ui().UpdateProgressBar(25.0f, 100.0f);
    EXPECT_FLOAT_EQ(object("progressionSlider").getComponent<ts::Slider>()->value(), 0.25f);
    // 150 of 100 would be 1.5; the slider stops at 1.
    ui().UpdateProgressBar(150.0f, 100.0f);
    EXPECT_FLOAT_EQ(object("progressionSlider").getComponent<ts::Slider>()->value(), 1.0f);
}

// The revive countdown: counting -> revived / ended by skip / ended by time.
TEST_F(RunScreens, ReviveCountdownRunsOutIntoTheGameOverPanelAfterThreeSeconds) {
    load();
    ui().ShowRevivePanel();
    EXPECT_TRUE(shown("revivePanel"));
    EXPECT_EQ(object("fillbar").getComponent<ts::Image>()->fillAmount, 0.0f);
    run(1.5f);
    const float half = object("fillbar").getComponent<ts::Image>()->fillAmount;
    // Wide bounds on purpose: the bar must be under way but not full at half time, without fixing
    // how evenly it fills.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 1.0f);
    EXPECT_FALSE(shown("gameOverPanel"));
    // Brings the total to 3.05 s, just past the end of the countdown.
    run(1.55f);
    EXPECT_FALSE(shown("revivePanel"));
    EXPECT_TRUE(shown("gameOverPanel"));
    EXPECT_FALSE(shown("playUi"));
}

TEST_F(RunScreens, ReviveButtonStopsTheCountdownForGood) {
    load();
    ui().ShowRevivePanel();
    run(1.0f);
    ui().ReviveButton();
    EXPECT_FALSE(shown("revivePanel"));
    // 4 s in all, well past the moment at which a countdown still running would have opened the
    // game over panel.
    run(3.0f);
    EXPECT_FALSE(shown("gameOverPanel"));
    EXPECT_TRUE(shown("playUi"));
}

TEST_F(RunScreens, SkipButtonEndsTheCountdownAtOnceAndTheGameOverPanelShowsOnce) {
    load();
    ui().ShowRevivePanel();
    run(1.0f);
    ui().SkipButton();
    EXPECT_FALSE(shown("revivePanel"));
    EXPECT_TRUE(shown("gameOverPanel"));
    // Hidden by hand so that a second opening would be noticed; otherwise the panel would simply
    // still be up from the skip.
    object("gameOverPanel").setActive(false);
    run(3.0f);
    EXPECT_FALSE(shown("gameOverPanel"));  // the killed countdown never completes
}

// With no countdown to stop, the two still differ: ReviveButton leaves the game over panel hidden,
// while SkipButton opens it.
TEST_F(RunScreens, ReviveAndSkipWithoutACountdownOnlyHideThePanel) {
    load();
    ui().ReviveButton();
    EXPECT_FALSE(shown("gameOverPanel"));
    ui().SkipButton();
    EXPECT_TRUE(shown("gameOverPanel"));
}

TEST_F(RunScreens, LoseShowsTheGameOverPanelInsteadOfThePlayUi) {
    load();
    game().Lose();
    EXPECT_TRUE(shown("gameOverPanel"));
    EXPECT_FALSE(shown("playUi"));
}

namespace {

// The level, the interval and the ad's readiness go in; the logged events and the number of ads
// shown come out.
struct InterstitialCase {
    int won;            // currentLevelNumber
    bool intervalOver;  // AdTimerManager.canShowAD
    bool ready;
    std::vector<std::string> events;
    int shown;
};

struct Interstitials : RunScreens, ::testing::WithParamInterface<InterstitialCase> {
    // The ad glue outlives scenes; here it stands alone beside the game scene.
    void adTimer(bool canShow) {
        ts::GameObject& go = ts::GameObject::create("AdTimerManager");
        // Without this the reload would destroy the object and leave Instance pointing at a dead
        // component.
        go.keepAcrossLoads();
        auto& timer = go.addComponent<AdTimerManager>();
        timer.canShowAD = canShow;
        AdTimerManager::Instance = &timer;
    }
};

}  // namespace

// "firstInterstitialLevel" is 2 by default: the level shown as 2 is the first to consider one.
INSTANTIATE_TEST_SUITE_P(FromFirstInterstitialLevel, Interstitials,
                         ::testing::Values(InterstitialCase{0, true, true, {}, 0},
                                           InterstitialCase{1, true, true, {"interReady"}, 1},
                                           InterstitialCase{1, true, false, {"interNotReady"}, 0},
                                           InterstitialCase{7, false, true, {}, 0},
                                           InterstitialCase{7, true, true, {"interReady"}, 1}));

// An event is logged only once the level and the interval both allow an ad; whether one is ready
// then decides between "interReady" and "interNotReady". Too early a level or too short an
// interval logs nothing at all.
TEST_P(Interstitials, NextLevelButtonConsidersAnInterstitialAndReloadsEitherWay) {
    const InterstitialCase c = GetParam();
    load(c.won);
    adTimer(c.intervalOver);
    ads->ready = c.ready;
    // Reading the events also empties the list, so the comparison below sees those of the button
    // alone.
    events();
    ui().NextLevelButton();
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(ads->interstitials, c.shown);
    EXPECT_TRUE(reloadsOnNextFrame());
}

// Replay does not apply the first-level limit that holds back NextLevelButton: the same level 0
// with a ready ad shows one here and none there.
TEST_F(Interstitials, ReplayShowsAReadyInterstitialOnTheFirstLevelTooWithoutAnEvent) {
    load(0);
    adTimer(true);
    ads->ready = true;
    events();
    ui().ReplayButton();
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"ReplayButton"});
}

// Closing the factory in data-only mode stores its ATM money: the mark of the close.
TEST_F(RunScreens, ReplayClosesTheFactoryOutsideARunningLevelOnly) {
    load(2);
    game().state = STATE::Play;
    ui().ReplayButton();
    EXPECT_FALSE(ts::Prefs().hasKey("factory_moneyatm"));
    for (STATE s : {STATE::Pause, STATE::Lose, STATE::Win}) {
        // Carries out the reload that the previous ReplayButton asked for, so the state below is
        // set on the new scene's manager.
        frame();
        // Removes the mark left by the round before; otherwise one close would satisfy all the
        // later states.
        ts::Prefs().deleteKey("factory_moneyatm");
        game().state = s;
        ui().ReplayButton();
        EXPECT_TRUE(ts::Prefs().hasKey("factory_moneyatm")) << static_cast<int>(s);
    }
}
