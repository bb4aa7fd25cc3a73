// The start scene: the splash while the ad network starts, the game scene once it is up (the
// splash over it until it takes taps), the give-up after 8 seconds, and the way back from the
// home button; and the interstitial interval the surviving AdTimerManager keeps.
#include <gtest/gtest.h>

#include <climits>

#include "AdScene.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "scenes/StartSceneSplash.h"
#include "screens/EX_UIManager.h"
#include "services/AdTimerManager.h"
#include "services/Facebook_Manager.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"

using adtest::AdScene;

namespace {

struct Start : AdScene {
    static ts::TestAdPolicy startingAfter(float seconds) {
        ts::TestAdPolicy p = adtest::quickAds();
        p.initDelaySeconds = seconds;
        return p;
    }
    static bool shown(const std::string& name) {
        ts::GameObject* go = ts::Scenes().findByName(name);
        return go && go->activeInHierarchy();
    }
    template <class T>
    static size_t count() {
        return ts::Scenes().findObjectsOfType<T>().size();
    }
};

}  // namespace

TEST_F(Start, TheSplashStandsUntilTheNetworkIsUpThenOverTheGameSceneUntilThatTakesTaps) {
    launch(startingAfter(2.0f));
    run(1.9f);
    EXPECT_EQ(scene(), 0);
    EXPECT_TRUE(shown("loadingScreen"));
    EXPECT_FALSE(adManager().isSdkInit);
    run(0.2f);
    EXPECT_EQ(scene(), 1);
    EXPECT_TRUE(adManager().isSdkInit);
    ASSERT_TRUE(shown("loadingScreen"));
    EXPECT_FALSE(ts::UiSystem::inputEnabled(ts::Scenes()));  // the runner is being dressed

    // It lifts in the frame the game scene starts taking taps, and is gone soon after.
    int frames = 0;
    for (; !ts::UiSystem::inputEnabled(ts::Scenes()) && frames < 60; ++frames) {
        EXPECT_FALSE(ts::Scenes().findObjectOfType<StartSceneSplash>()->lifting());
        frame();
    }
    EXPECT_LT(frames, 30);  // the game's own 0.4 s, less what passed already
    EXPECT_TRUE(ts::Scenes().findObjectOfType<StartSceneSplash>()->lifting());
    run(0.2f);
    EXPECT_FALSE(shown("loadingScreen"));
}

TEST_F(Start, ANetworkThatNeverReportsGivesWayToTheGameSceneAfterEightSecondsWithAdsOff) {
    launch(startingAfter(-1.0f));
    run(7.9f);
    EXPECT_EQ(scene(), 0);
    run(0.2f);
    ASSERT_EQ(scene(), 1);
    EXPECT_FALSE(adManager().isSdkInit);
    EXPECT_TRUE(shown("loadingScreen")) << "the splash comes along";
    EXPECT_EQ(logLines("did not start within 8 seconds").size(), 1u);

    // Reported late, it turns ads on but loads nothing more.
    ads->initializeNow();
    run(0.5f);
    EXPECT_EQ(scene(), 1);
    EXPECT_TRUE(adManager().isSdkInit);
    EXPECT_TRUE(ads->bannerShown());
}

// The network's start delay: up at once, or never (given up on).
struct Home : Start, ::testing::WithParamInterface<float> {};

TEST_P(Home, TheHomeButtonLeadsBackIntoTheGameSceneWithOneOfEachSurvivingManager) {
    launch(startingAfter(GetParam()));
    run(8.1f);
    ASSERT_EQ(scene(), 1);
    const ts::Ref<ADManager> first = ADManager::Instance;
    const bool wasInit = first->isSdkInit;
    EXPECT_EQ(wasInit, GetParam() >= 0.0f);
    events();

    EX_UIManager::Instance()->HomeButton();
    frame();
    EXPECT_EQ(scene(), 0);
    frame();
    EXPECT_EQ(scene(), 1);
    frame();
    EXPECT_EQ(ADManager::Instance, first);
    EXPECT_EQ(first->isSdkInit, wasInit);
    EXPECT_EQ(count<ADManager>(), 1u);
    EXPECT_EQ(count<AdTimerManager>(), 1u);
    EXPECT_EQ(count<Facebook_Manager>(), 1u);
    EXPECT_TRUE(events().empty());  // the social app is activated once per launch
}

INSTANTIATE_TEST_SUITE_P(Ads, Home, ::testing::Values(0.0f, -1.0f));

TEST_F(Start, TheSocialSdkStartsOnceAndReportsTheAppActive) {
    launch();
    frame();
    EXPECT_EQ(events(), (std::vector<std::string>{"social", "social"}));  // initialise, activate
    EXPECT_TRUE(ts::Sdks().social.isInitialized());
}

TEST_F(Start, InterstitialsAreAllowedFromTheFirstFrameAndThenIntervalPlusFiveSecondsAfterAReset) {
    ts::Prefs().setInt("Interval", 30);
    launch();
    frame();
    EXPECT_TRUE(AdTimerManager::Instance->canShowAD);
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(scene(), 1);

    // A finished rewarded video, then next-level 10 seconds later: still waiting.
    adManager().ShowRewardedAD(ADManager::Buttons::Claim_x3);
    run(1.0f);
    while (ads->showing() != ts::TestAdNetwork::Showing::None) frame();
    AdTimerManager& timer = *AdTimerManager::Instance;
    EXPECT_FALSE(timer.canShowAD);
    EXPECT_NEAR(timer.counter, 35.0f, 0.02f);  // less the frame it was reset in
    run(10.0f);
    EXPECT_FALSE(timer.canShowAD);
    run(24.9f);
    EXPECT_FALSE(timer.canShowAD);
    run(0.2f);
    EXPECT_TRUE(timer.canShowAD);
}

TEST_F(Start, TheIntervalCountsGameTimeAndFollowsTheCachedInterval) {
    ts::Prefs().setInt("Interval", 10);
    launchIntoGame();
    AdTimerManager& timer = *AdTimerManager::Instance;
    timer.intervalReset();
    EXPECT_FLOAT_EQ(timer.counter, 15.0f);
    ts::Time().setTimeScale(0.5f);
    run(29.0f);
    EXPECT_FALSE(timer.canShowAD);
    run(1.1f);
    EXPECT_TRUE(timer.canShowAD);
}

// The gap is "Interval" + 5 seconds whatever the value: no wrap at the top, no wait below -5.
TEST_F(Start, AnIntervalAsLargeAsTheKeyHoldsMeansNoSecondAndANegativeOneNoWait) {
    launchIntoGame();
    AdTimerManager& timer = *AdTimerManager::Instance;
    ts::Prefs().setInt("Interval", INT_MAX);
    timer.intervalReset();
    run(60.0f);
    EXPECT_FALSE(timer.canShowAD);
    ts::Prefs().setInt("Interval", -100);
    timer.intervalReset();
    EXPECT_FLOAT_EQ(timer.counter, -95.0f);
    run(0.1f);
    EXPECT_TRUE(timer.canShowAD);
}
