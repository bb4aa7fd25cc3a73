// ADManager on the real game scene with the test ad network: the rewarded routing for
// every reason and result, the events and failure handling without a video, the guard
// before initialisation, the latest request winning, and the banner switch.
#include <gtest/gtest.h>

#include "AdScene.h"
#include "core/EX_GameManager.h"
#include "meta/FactoryManager.h"
#include "platform/DebugLog.h"
#include "platform/ui/UiSystem.h"
#include "screens/ShopManager.h"
#include "services/AdTimerManager.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"

using adtest::AdScene;
using Buttons = ADManager::Buttons;

namespace {

constexpr Buttons kAllReasons[] = {Buttons::Claim_x3,         Buttons::ShopClaim,        Buttons::Inc_Income,
                                   Buttons::Inc_Stack,        Buttons::ClaimFill,        Buttons::Factory_Building,
                                   Buttons::Factory_Exchange, Buttons::Factory_Atm,      Buttons::Factory_Spawner};

// One row per reason. The last three strings are the text after "-> " in the log line for that
// result, and name must be spelled as the log prints it, because the test compares the whole line.
// Claim_x3 with a finished video, for example, must log "Rewarded Claim_x3 finished ->
// EX_UIManager.GetCoinButtonSuccess".
struct Routing {
    Buttons reason;
    const char* name;
    const char* finished;
    const char* skipped;
    const char* failed;
};
// Skipped and failed have separate columns because Claim_x3 sends them to different operations; in
// the other rows the two are equal.
const Routing kRouting[] = {
    {Buttons::Claim_x3, "Claim_x3", "EX_UIManager.GetCoinButtonSuccess", "EX_UIManager.GetCoinButtonSkip",
     "EX_UIManager.GetCoinButtonFail"},
    {Buttons::ShopClaim, "ShopClaim", "ShopManager.RewardedSuccess", "ShopManager.RewardedFail",
     "ShopManager.RewardedFail"},
    {Buttons::Inc_Income, "Inc_Income", "IncrementalManager.IncomeRewardedClaim", "IncrementalManager.OnRewardedError",
     "IncrementalManager.OnRewardedError"},
    {Buttons::Inc_Stack, "Inc_Stack", "IncrementalManager.StackRewardedClaim", "IncrementalManager.OnRewardedError",
     "IncrementalManager.OnRewardedError"},
    {Buttons::ClaimFill, "ClaimFill", "EX_UIManager.NewSkinClaimSuccess", "EX_UIManager.NewSkinClaimFailed",
     "EX_UIManager.NewSkinClaimFailed"},
    {Buttons::Factory_Building, "Factory_Building", "FactoryManager.building.LevelUp", "FactoryManager.building.Error",
     "FactoryManager.building.Error"},
    {Buttons::Factory_Exchange, "Factory_Exchange", "FactoryManager.exchange.ExchangeLevelUp",
     "FactoryManager.exchange.Error", "FactoryManager.exchange.Error"},
    {Buttons::Factory_Atm, "Factory_Atm", "FactoryManager.atm.AtmLevelUp", "FactoryManager.atm.Error",
     "FactoryManager.atm.Error"},
    {Buttons::Factory_Spawner, "Factory_Spawner", "FactoryManager.spawner.MoneySpawnerLevelUp",
     "FactoryManager.spawner.Error", "FactoryManager.spawner.Error"},
};

// Both strings are tested by reading their first character, so leave a field empty where nothing
// is expected and never set it to null.
struct Reason {
    Buttons reason;
    const char* tappedEvent;     // "" for the reasons whose screens send their own
    const char* noVideoHandling;  // "" when only input comes back on
};
// Shared by two tests. With the network up, both string columns count; after the give-up only
// noVideoHandling does, since no events are sent then.
const Reason kNoVideo[] = {
    {Buttons::Claim_x3, "rw_Claimx3_Tapped", ""},
    {Buttons::ShopClaim, "", ""},
    {Buttons::Inc_Income, "rw_Income_Tapped", "IncrementalManager.OnRewardedError"},
    {Buttons::Inc_Stack, "rw_Stack_Tapped", "IncrementalManager.OnRewardedError"},
    {Buttons::ClaimFill, "", ""},
    {Buttons::Factory_Building, "rw_Factory_Building", "FactoryManager.building.Error"},
    {Buttons::Factory_Exchange, "rw_Factory_Exchange", "FactoryManager.exchange.Error"},
    {Buttons::Factory_Atm, "rw_Factory_Atm", "FactoryManager.atm.Error"},
    {Buttons::Factory_Spawner, "rw_Factory_Spawner", "FactoryManager.spawner.Error"},
};

struct Rewarded : AdScene {
    static bool inputOn() { return ts::UiSystem::inputEnabled(ts::Scenes()); }
    static AdTimerManager& timer() { return *AdTimerManager::Instance; }
    // What the result of one video requested for `reason` reached, by the routing's log.
    std::vector<std::string> routedFor(Buttons reason, ts::RewardedAnswer answer) {
        // The answer has to be set before the request, which is when the network is asked for a
        // video.
        ads->setRewardedAnswer(answer);
        adManager().ShowRewardedAD(reason);
        // Outlasts the one-second video of quickAds by a tenth, so a finished result has arrived
        // before the log is read.
        run(1.1f);
        // Reading the log also empties it, so the next call sees only the lines of its own
        // request.
        return logLines("Rewarded ");
    }
};

}  // namespace

// Runs 27 requests, nine reasons by three results, in one launched game. State left by one request
// is therefore still there for the next, unless the loop resets it.
TEST_F(Rewarded, EveryReasonAndResultReachesItsOperationAndOnlyAFinishedVideoRestartsTheInterval) {
    launchIntoGame();
    const struct {
        ts::RewardedAnswer answer;
        const char* word;
        // A pointer to member picks the column of Routing that belongs to this result. In
        // r.*result.expected the plain dot binds first, so it reads as r.*(result.expected).
        const char* Routing::*expected;
    } results[] = {{ts::RewardedAnswer::Finished, "finished", &Routing::finished},
                   {ts::RewardedAnswer::Skipped, "skipped", &Routing::skipped},
                   {ts::RewardedAnswer::Failed, "failed", &Routing::failed}};
    for (const Routing& r : kRouting)
        for (const auto& result : results) {
            SCOPED_TRACE(std::string(r.name) + " " + result.word);
            // Set again for each request: a finished video leaves it false, and the skipped and
            // failed rounds could then not show that they leave it alone.
            timer().canShowAD = true;
            const auto routed = routedFor(r.reason, result.answer);
            // Fatal on a mismatch, because the next line indexes the first element.
            ASSERT_EQ(routed.size(), 1u);
            EXPECT_EQ(routed[0], std::string("Rewarded ") + r.name + " " + result.word + " -> " + r.*result.expected);
            EXPECT_EQ(timer().canShowAD, result.answer != ts::RewardedAnswer::Finished);
        }
}

TEST_F(Rewarded, AResultOutsideTheThreeIsIgnored) {
    launchIntoGame();
    // Gives the callback a reason that has a routing for all three results, so an empty log is due
    // to the result value alone.
    adManager().currentButton = Buttons::Claim_x3;
    for (int result : {-1, 3, 7}) adManager().RewardedAdResultCallback(result);
    EXPECT_TRUE(logLines("Rewarded ").empty());
}

TEST_F(Rewarded, WithNoVideoTheImpressionAndReasonEventsAreSentTheFailureHandlingRunsAndInputComesBack) {
    launchIntoGame();
    ads->setRewardedAnswer(ts::RewardedAnswer::Unavailable);
    for (const Reason& r : kNoVideo) {
        SCOPED_TRACE(static_cast<int>(r.reason));
        frames(4);  // each pulse felt: further apart than a hand can tell
        ShopManager::Instance()->ESOFF();
        adManager().ShowRewardedAD(r.reason);
        // No frame runs after the request, so input must be on again by the time ShowRewardedAD
        // returns.
        EXPECT_TRUE(inputOn());
        // The impression comes first, then the reason's own event if it has one. ShopClaim expects
        // only the impression here, Inc_Stack expects the impression and then rw_Stack_Tapped.
        std::vector<std::string> expected{"rw_ad_impression"};
        if (*r.tappedEvent) expected.push_back(r.tappedEvent);
        EXPECT_EQ(events(), expected);
        const auto handled = logLines("Rewarded ");
        if (*r.noVideoHandling) {
            ASSERT_EQ(handled.size(), 1u);
            // Only the end of the line is searched for, because a Reason row does not hold the
            // name the log prints in front of it.
            EXPECT_NE(handled[0].find(std::string("unavailable -> ") + r.noVideoHandling), std::string::npos)
                << handled[0];
        } else {
            EXPECT_TRUE(handled.empty());
        }
        EXPECT_EQ(ads->showing(), ts::TestAdNetwork::Showing::None);
        // take() empties the record, so this demands exactly one soft pulse from this request and
        // leaves none over for the next round.
        EXPECT_EQ(ts::Sdks().haptics.take(), std::vector<ts::HapticKind>{ts::HapticKind::Soft});
    }
}

TEST_F(Rewarded, FactoryBuildingWithNoVideoGivesItsLevelUpButtonBack) {
    launchIntoGame();
    ads->setRewardedAnswer(ts::RewardedAnswer::Unavailable);
    FactoryObject& building = *FactoryManager::Instance()->building;
    // Goes through the factory object's own request method instead of calling ADManager, so the
    // button's state is covered from the tap to the failure handling. No frame runs before the
    // checks.
    building.BuildingRewarded();
    EXPECT_TRUE(building.levelUpButton->interactable);
    EXPECT_EQ(events(), (std::vector<std::string>{"rw_ad_impression", "rw_Factory_Building"}));
}

// The start scene gives up on a network that never reports, and the game plays on without ads.
struct GivenUp : Rewarded {
    // Uses launch and not launchIntoGame, which waits at most ten frames for the game scene and
    // would fail here. The 8.1 seconds end just past the eight-second give-up.
    void SetUp() override {
        ts::TestAdPolicy never = adtest::quickAds();
        never.initDelaySeconds = -1.0f;
        launch(never);
        run(8.1f);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs in
        // the wrong scene.
        ASSERT_EQ(scene(), 1);
        // The returned names are dropped on purpose: this and the next line clear what start-up
        // recorded, so the tests can demand empty records.
        events();
        ts::Log().take();
    }
};

// Events and pulses are not read inside the loop, so the checks after it cover all nine requests
// together. The log is read in each round, so its last check covers only lines that arrive late.
TEST_F(GivenUp, ARequestGetsTheFailureHandlingOfNoVideoButSendsAndPulsesNothing) {
    for (const Reason& r : kNoVideo) {
        SCOPED_TRACE(static_cast<int>(r.reason));
        frames(4);  // each pulse felt: further apart than a hand can tell
        ShopManager::Instance()->ESOFF();
        adManager().ShowRewardedAD(r.reason);
        EXPECT_TRUE(inputOn());
        const auto handled = logLines("Rewarded ");
        if (*r.noVideoHandling) {
            ASSERT_EQ(handled.size(), 1u);
            EXPECT_NE(handled[0].find(std::string("unavailable -> ") + r.noVideoHandling), std::string::npos)
                << handled[0];
        } else {
            EXPECT_TRUE(handled.empty());
        }
    }
    // Longer than a test video, so a result that still came from one of the requests would show up
    // in the checks below.
    run(1.1f);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(ts::Sdks().haptics.take().empty());
    EXPECT_TRUE(logLines("Rewarded ").empty());
    EXPECT_EQ(ads->showing(), ts::TestAdNetwork::Showing::None);
}

TEST_F(GivenUp, EveryFactoryLevelUpButtonThatAskedForAVideoIsUsableAgain) {
    FactoryManager& f = *FactoryManager::Instance();
    // Pairs each object with the member function that requests its video. The raw pointers only
    // borrow from FactoryManager, which keeps the objects.
    const std::pair<FactoryObject*, void (FactoryObject::*)()> requests[] = {
        {f.building.get(), &FactoryObject::BuildingRewarded},
        {f.exchange.get(), &FactoryObject::ExchangeRewarded},
        {f.atm.get(), &FactoryObject::AtmRewarded},
        {f.spawner.get(), &FactoryObject::SpawnerRewarded}};
    for (const auto& [object, request] : requests) {
        // Must come before the call through the member pointer, which needs a live object.
        ASSERT_NE(object, nullptr);
        (object->*request)();
        EXPECT_TRUE(object->levelUpButton->interactable) << object->gameObject().name();
    }
}

TEST_F(Rewarded, TwoRequestsBeforeAResultRouteItToTheLatestOnly) {
    launchIntoGame();
    adManager().ShowRewardedAD(Buttons::Inc_Stack);  // the video plays
    adManager().ShowRewardedAD(Buttons::Claim_x3);   // none free while it does
    // Taken before any frame runs. It holds what the two requests logged by themselves, and it
    // empties the log so that the next read sees only the video's result.
    const auto whileShowing = logLines("Rewarded ");
    run(1.1f);
    // The video was started for Inc_Stack, yet its result goes to Claim_x3, because the second
    // request replaced the reason although it got no video of its own.
    EXPECT_EQ(logLines("Rewarded "), std::vector<std::string>{"Rewarded Claim_x3 finished -> EX_UIManager.GetCoinButtonSuccess"});
    EXPECT_TRUE(whileShowing.empty());
}

// isBannerActive, and whether the banner shows.
struct Banner : AdScene, ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Banner, SwitchOffLoadsTheBannerButNeverShowsItAndSetsTheImageAtEveryAdLoaded) {
    const auto [isBannerActive, shown] = GetParam();
    // Stored before launch, so the value is already in place when the scenes start.
    ts::Prefs().setInt("isBannerActive", isBannerActive);
    launch();
    // The game scene's bannerImage, there before the banner loads.
    ts::GameObject* image = nullptr;
    // launch runs no frame, so the game scene has to be waited for. The loop ends as soon as the
    // image exists, and after ten frames at the latest, which the assertion below reports.
    for (int i = 0; i < 10 && !image; ++i) {
        frame();
        if (scene() == 1) {
            image = &ts::GameObject::create("bannerImage");
            // Starts in the opposite of the expected state, so the later check passes only if the
            // image was really set.
            image->setActive(!shown);
            EX_GameManager::Instance()->bannerImage = image;
        }
    }
    ASSERT_NE(image, nullptr);
    frames(2);
    EXPECT_EQ(ads->bannerShown(), shown);
    EXPECT_EQ(image->activeSelf(), shown);
    EXPECT_EQ(ts::Scenes().findByName("TestAdBanner") != nullptr, shown);

    // The next video to load sets the image again.
    image->setActive(!shown);
    // The image was just turned the wrong way again. This video and the load that follows it must
    // put it right without a new scene or banner.
    adManager().ShowRewardedAD(Buttons::Claim_x3);
    run(1.1f);
    EXPECT_EQ(image->activeSelf(), shown);
}

// The stored switch, and whether banner and image are expected to show: 0 hides them, 1 shows
// them.
INSTANTIATE_TEST_SUITE_P(Ads, Banner, ::testing::Values(std::make_pair(0, false), std::make_pair(1, true)));
