// The test ad network on its own: when it starts, how each scripted answer turns out,
// the player's close button, the banner strip and the overlay staying on top.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "TestEngine.h"
#include "platform/SceneManager.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/automation/AutomationProtocol.h"
#include "platform/automation/PlatformCommands.h"
#include "platform/services/TestAdNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRect.h"
#include "platform/services/Services.h"

namespace {

using ts::RewardedAnswer;
using Showing = ts::TestAdNetwork::Showing;

// Drives the network with bare engine frames and no game scene. The callbacks fill results,
// initialised and loaded, which the tests compare with what the scripted policy should give.
struct TestAds : ::testing::Test {
    TestEngine engine;
    ts::TestAdNetwork* ads = nullptr;
    std::vector<ts::RewardedResult> results;
    int initialised = 0, loaded = 0;

    // Builds the network but does not initialise it, so a test can choose when that happens. The
    // callbacks are attached before anything can start, so no report is missed.
    void make(ts::TestAdPolicy policy) {
        auto n = std::make_unique<ts::TestAdNetwork>(policy);
        ads = n.get();
        n->attach(engine);
        n->rewardedResult = [this](ts::RewardedResult r) { results.push_back(r); };
        n->onInitialized.push_back([this](const std::string&) { ++initialised; });
        n->onAdLoaded.push_back([this](const std::string&) { ++loaded; });
        // Ownership passes to Sdks here. The ads pointer only borrows the object and is valid as
        // long as Sdks keeps this network.
        ts::Sdks().ads = std::move(n);
        ts::Scenes().registerScene(0, "Plain", [] { ts::GameObject::create("scenery"); });
        ts::Scenes().loadSceneNow(0);
    }
    // Up and running, one-second rewarded videos by default.
    void up(RewardedAnswer answer = RewardedAnswer::Finished) {
        ts::TestAdPolicy p;
        p.initDelaySeconds = 0.0f;
        p.rewarded = answer;
        p.rewardedSeconds = 1.0f;
        p.interstitialSeconds = 2.0f;
        make(p);
        ads->initialize("", {}, {}, {}, false);
        // Even with a delay of zero the network gets one frame, so it is up when this returns.
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    void run(float seconds) {
        // The added half rounds to the nearest frame, so a product slightly under a whole number
        // does not lose one: 0.95 s is 57 frames and 0.1 s is 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) frame();
    }
    static ts::GameObject* find(const std::string& name) { return ts::Scenes().findByName(name); }
    // A finger down on the centre of `name`'s rect (or of the screen), taking effect next frame.
    void pressOn(const std::string& name) {
        glm::vec2 at = ts::Canvas::current().size() * 0.5f;
        // A name that is not found leaves the press at the centre of the screen without failing,
        // so a misspelt name shows only in later checks. An object that is found must have a
        // UiRect.
        if (ts::GameObject* go = find(name)) at = go->getComponent<ts::UiRect>()->canvasRect().center();
        ts::Input().queuePress(ts::Canvas::current().toScreen(at));
    }
};

}  // namespace

TEST_F(TestAds, StartsTheSetDelayAfterTheGameAsksAndNeverWhenTheDelayIsNegative) {
    ts::TestAdPolicy p;
    p.initDelaySeconds = 1.0f;
    make(p);
    // Twice the delay passes before the request, which shows that the delay counts from initialize
    // and not from attach.
    run(2.0f);
    EXPECT_EQ(initialised, 0);  // not asked yet
    ads->initialize("", {}, {}, {}, false);
    // 57 frames, three short of the one-second delay. The 0.1 s further down brings the total to
    // 63 and crosses it.
    run(0.95f);
    EXPECT_EQ(initialised, 0);
    EXPECT_FALSE(ads->isRewardedAvailable());
    EXPECT_FALSE(ads->isInterstitialReady());
    run(0.1f);
    EXPECT_EQ(initialised, 1);
    // Time enough for the delay to pass five more times, so a repeated report would be counted.
    run(5.0f);
    EXPECT_EQ(initialised, 1);
}

TEST_F(TestAds, ANegativeDelayWaitsForTheInitCommand) {
    ts::TestAdPolicy p;
    p.initDelaySeconds = -1.0f;
    make(p);
    ads->initialize("", {}, {}, {}, false);
    run(30.0f);
    EXPECT_EQ(initialised, 0);
    ads->initializeNow();
    frame();
    EXPECT_EQ(initialised, 1);
}

TEST_F(TestAds, EachScriptedAnswerGivesItsResultAtItsMoment) {
    struct Case {
        RewardedAnswer answer;
        std::optional<ts::RewardedResult> result;  // none: no video to show
        float after;                // seconds from the show to the result
    };
    // With one-second videos, a skip is reported at half the length and a failure straight away.
    const Case cases[] = {{RewardedAnswer::Finished, ts::RewardedResult::Finished, 1.0f},
                          {RewardedAnswer::Skipped, ts::RewardedResult::Skipped, 0.5f},
                          {RewardedAnswer::Failed, ts::RewardedResult::Failed, 0.0f},
                          {RewardedAnswer::Unavailable, std::nullopt, 0.0f}};
    up();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ads->setRewardedAnswer(c.answer);
        // The cases share one network, so the result of the case before has to go first.
        results.clear();
        EXPECT_EQ(ads->isRewardedAvailable(), c.result.has_value());
        if (!c.result) continue;
        ads->showRewarded();
        if (c.after > 0.0f) {
            // Stops just before the moment and checks, then the 0.1 s below steps over it. For a
            // skip that is 27 frames and then 33, around the expected 30.
            run(c.after - 0.05f);
            EXPECT_TRUE(results.empty());
            EXPECT_NE(find("TestAdScreen"), nullptr);
        }
        run(0.1f);
        EXPECT_EQ(results, std::vector<ts::RewardedResult>{*c.result});
        // The result may come before the overlay is gone, so a few more frames pass before its
        // absence is checked.
        run(0.1f);
        EXPECT_EQ(find("TestAdScreen"), nullptr);
    }
}

TEST_F(TestAds, ClosingARewardedVideoEarlyIsASkipAndThePressNeverReachesTheGame) {
    up();
    ads->showRewarded();
    run(0.5f);
    // Half a second of the one-second video is left, and the countdown still reads 1, not 0.
    EXPECT_EQ(find("TestAdCountdown")->getComponent<ts::TextLabel>()->text, "1");
    pressOn("TestAdClose");
    frame();
    // The press took effect in this frame and closed the video, yet the game's input must not
    // report it.
    EXPECT_FALSE(ts::Input().pressedThisFrame());
    EXPECT_EQ(results, std::vector<ts::RewardedResult>{ts::RewardedResult::Skipped});
    EXPECT_EQ(ads->showing(), Showing::None);
    // Lifts the finger so that the press further down counts as a new one.
    ts::Input().queueRelease();
    frame();

    // A press elsewhere on the video only keeps it from the game.
    ads->showRewarded();
    frame();
    pressOn("");
    frame();
    EXPECT_FALSE(ts::Input().pressedThisFrame());
    EXPECT_EQ(ads->showing(), Showing::Rewarded);
}

TEST_F(TestAds, InterstitialsShowWhenReadyAndCloseThemselvesWithNoResult) {
    up();
    ads->setInterstitialReady(false);
    EXPECT_FALSE(ads->isInterstitialReady());
    // Asked for while not ready, an interstitial is not shown and not kept for later: the frame
    // after it still shows nothing.
    ads->showInterstitial();
    frame();
    EXPECT_EQ(ads->showing(), Showing::None);

    ads->setInterstitialReady(true);
    ASSERT_TRUE(ads->isInterstitialReady());
    ads->showInterstitial();
    EXPECT_FALSE(ads->isRewardedAvailable());  // one full-screen ad at a time
    run(1.9f);
    EXPECT_EQ(ads->showing(), Showing::Interstitial);
    // Read just before the two-second ad ends, so the comparison below counts only the load that
    // its closing brings.
    const int loadedBefore = loaded;
    run(0.2f);
    EXPECT_EQ(ads->showing(), Showing::None);
    // An interstitial must not go through the rewarded callback, or the game could take it for a
    // watched video.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(loaded, loadedBefore + 1);  // the next one is ready
}

TEST_F(TestAds, TheBannerIsAStripAcrossTheBottomMarkedAsATestAd) {
    up();
    ads->showBanner();
    frame();
    EXPECT_EQ(find("TestAdBanner"), nullptr);  // not loaded yet
    ads->loadBanner();
    frame();
    EXPECT_EQ(loaded, 1);
    // Asked for again because the first request came before the load and showed nothing.
    ads->showBanner();
    frame();
    ts::GameObject* banner = find("TestAdBanner");
    ASSERT_NE(banner, nullptr);
    const auto r = banner->getComponent<ts::UiRect>()->canvasRect();
    EXPECT_EQ(r.x, 0.0f);
    // Canvas y grows upwards, so zero is the bottom edge.
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.w, ts::Canvas::current().size().x);
    EXPECT_GT(r.h, 0.0f);
    EXPECT_NE(find("TestAdBannerLabel")->getComponent<ts::TextLabel>()->text.find("TEST AD"), std::string::npos);
}

TEST_F(TestAds, AfterASceneLoadTheOverlayIsMadeAgainOnTopOfTheNewSceneUi) {
    up();
    ads->loadBanner();
    frame();
    ads->showBanner();
    ads->showRewarded();
    ts::Scenes().registerScene(1, "WithUi", [] {
        ts::GameObject& panel = ts::GameObject::create("scenePanel");
        panel.addComponent<ts::UiRect>();
    });
    // Only requested here; the single frame after it must both switch the scene and make the
    // overlay again.
    ts::Scenes().loadScene(1);
    frame();
    std::vector<ts::UiRect*> order;
    ts::collectUiDrawOrder(ts::Scenes(), order);
    std::vector<std::string> roots;
    for (ts::UiRect* r : order)
        if (!r->transform().parent()) roots.push_back(r->gameObject().name());
    // Only objects without a parent are listed, in drawing order, and later ones lie on top. The
    // banner must cover the scene's panel, and the video must cover both.
    EXPECT_EQ(roots, (std::vector<std::string>{"scenePanel", "TestAdBanner", "TestAdScreen"}));
}

TEST_F(TestAds, TheAutomationAdCommandsSetTheAnswers) {
    ts::TestAdPolicy p;
    // With a negative delay the network does not start by itself, so being initialised later
    // proves that the "ad init" command worked.
    p.initDelaySeconds = -1.0f;
    make(p);
    std::ostringstream out;
    ts::AutomationProtocol protocol([&out](const std::string& line) { out << line << '\n'; });
    ts::registerPlatformCommands(protocol, engine);
    // Connects the protocol's ad commands to this network, so it has to come before the first
    // execute.
    ads->installHooks(protocol.adHooks());
    ads->initialize("", {}, {}, {}, false);

    protocol.execute("ad init");
    protocol.execute("ad interstitial notready");
    protocol.execute("ad rewarded unavailable");
    EXPECT_EQ(protocol.failures(), 0) << out.str();
    frame();
    EXPECT_TRUE(ads->initialized());
    EXPECT_FALSE(ads->isInterstitialReady());
    EXPECT_FALSE(ads->isRewardedAvailable());
    protocol.execute("ad rewarded skipped");
    ads->showRewarded();
    // Past the halfway point where a skip is reported, but short of the full length, so a video
    // that ran to its end could not have answered yet. The length is read from the policy because
    // this test does not set it.
    run(0.6f * ads->policy().rewardedSeconds);
    EXPECT_EQ(results, std::vector<ts::RewardedResult>{ts::RewardedResult::Skipped});
}
