// The character: steering from the drag, keep-walking, the lane, ATMs and the skin swap;
// and the scene start and first tap around it.
#include <algorithm>
#include <cmath>

#include "RunScene.h"
#include "world/AtmEventCheck.h"
#include "world/AtmGetInsideABActivate.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"

using namespace runtest;
using STATE = EX_GameManager::STATE;

namespace {

// Shortcuts to the character's rigid body. Both go through player(), so they are valid once load()
// has built the scene, and they read the live body again on each call.
struct RunPlayer : RunScene {
    ts::Rigidbody& body() { return *player().rb; }
    float vx() { return body().velocity().x; }
};

}  // namespace

// Runs the same drag twice, at the cap and well past it, in a freshly loaded scene so that both
// start with no sideways speed. One frame moves the speed a fifth of the way to its target: 0.2 x
// 0.05 x 800 = 8. Without the cap the second drag would give 0.2 x 0.12 x 800 = 19.2.
TEST_F(RunPlayer, ADragOfMoreThanFivePercentInOneFrameSteersExactlyAsFastAsFivePercent) {
    float steered[2] = {};
    const float drags[2] = {0.05f, 0.12f};
    for (int i = 0; i < 2; ++i) {
        load();
        play();
        // The press gets a frame of its own, so the move in the next frame is a drag measured from
        // 0.5.
        press(0.5f);
        frame();
        moveTo(0.5f + drags[i]);
        frame();
        steered[i] = vx();
        release();
        frame();
    }
    // Toward +x at a fifth of the capped target 0.05 x 800.
    EXPECT_FLOAT_EQ(steered[0], 0.2f * 0.05f * 800.0f);
    EXPECT_FLOAT_EQ(steered[1], steered[0]);
}

// The drag of -0.05 in one frame gives about -8 sideways. With the finger then still the target is
// 0 and each frame keeps four fifths of the speed: -6.4, -5.12, -4.096.
TEST_F(RunPlayer, HoldingStillRunsStraightAndTheSidewaysSpeedDecaysByAFifthPerFrame) {
    load();
    play();
    press(0.5f);
    frame();
    EXPECT_FLOAT_EQ(body().velocity().z, 8.0f) << "forward at once on the press frame";
    moveTo(0.45f);
    frame();
    const float v0 = vx();
    // A sideways speed of 0 would let the decay checks below pass without proving anything.
    EXPECT_LT(v0, 0.0f);
    for (int i = 1; i <= 3; ++i) {
        frame();
        EXPECT_NEAR(vx(), v0 * std::pow(0.8f, static_cast<float>(i)), 1e-4f);
    }
    EXPECT_TRUE(player().holding);
    EXPECT_TRUE(player().anim->getBool("run"));
}

struct WalkCase {
    int keepWalking;
    bool runsOn;
};

struct RunKeepWalking : RunPlayer, ::testing::WithParamInterface<WalkCase> {};

// The setting is stored before load(), so the scene starts with it. In both cases the character
// stands until the first press; they part after the release.
TEST_P(RunKeepWalking, LiftingTheFingerKeepsRunningOnlyWithKeepWalking) {
    const WalkCase c = GetParam();
    ts::Prefs().setInt("KeepWalking", c.keepWalking);
    load();
    play();
    frame();
    EXPECT_FLOAT_EQ(body().velocity().z, 0.0f) << "never before the first press";
    press(0.5f);
    frame();
    release();
    frame();
    EXPECT_FALSE(player().holding);
    EXPECT_EQ(player().anim->getBool("run"), c.runsOn);
    frame();
    // Two frames have run since the release was queued, so without keep-walking the speed is 8 x
    // 0.8 x 0.8 = 5.12.
    EXPECT_NEAR(body().velocity().z, c.runsOn ? 8.0f : 8.0f * 0.8f * 0.8f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Settings, RunKeepWalking, ::testing::Values(WalkCase{1, true}, WalkCase{0, false}));

TEST_F(RunPlayer, TheLaneClampHoldsOnlyWhileTheRunIsInPlay) {
    load();
    // 9 lies well outside the scene's xPosClamp of 4, so the first frame in play has to pull the
    // character back to the edge.
    player().transform().setPosition({9.0f, 0.0f, 0.0f});
    frame();
    EXPECT_FLOAT_EQ(player().transform().position().x, 9.0f) << "not in Pause";
    play();
    frame();
    EXPECT_FLOAT_EQ(player().transform().position().x, 4.0f);

    press(0.5f);
    frame();
    for (int i = 0; i < 30; ++i) {
        // The finger steps left from 0.5 to 0.05 and then jumps back, so nine frames in ten drag
        // to the left. This drives the character from the right edge across the lane.
        moveTo(0.5f - 0.05f * static_cast<float>(i % 10));
        frame();
        EXPECT_GE(player().transform().position().x, -4.0f);
        EXPECT_LE(player().transform().position().x, 4.0f);
    }
}

struct AtmPushCase {
    int variant;
    bool pushedBack;
};

struct RunAtmPush : RunPlayer, ::testing::WithParamInterface<AtmPushCase> {};

// The three carried bills go into the machine first and the character's own body meets it
// afterwards. The checks follow that order: deposit, first batch of events, then the bump and its
// outcome.
TEST_P(RunAtmPush, RunningIntoAnAtmKnocksItDownOrPushesTheCharacterBackByVariant) {
    const AtmPushCase c = GetParam();
    ts::Prefs().setInt("AtmPushbackAB", c.variant);
    // Has to be set before load(), which runs it while the scene is built. The inner object starts
    // as a child of the machine, so the test can tell whether it was detached.
    extra = [] {
        ts::GameObject& machine = atm({0.0f, 1.0f, 14.0f});
        machine.addComponent<AtmEventCheck>();
        ts::GameObject& inside = ts::GameObject::create("inside", &machine.transform());
        inside.addComponent<AtmGetInsideABActivate>();
    };
    load();
    carry(3);
    ts::GameObject& machine = object("atm");
    EXPECT_EQ(shown("inside"), !c.pushedBack);
    // With variant 0 the inner object is shown and has no parent, so lowering the machine does not
    // move it. With variant 1 it stays hidden under the machine.
    EXPECT_EQ(object("inside").transform().parent(), c.pushedBack ? &machine.transform() : nullptr);

    play();
    press(0.5f);
    ASSERT_TRUE(runUntil([] { return game().atmCollectedObjCount == 3.0f; }, 3.0f)) << "the row goes in first";
    EXPECT_FLOAT_EQ(game().handScore, 3.0f);
    EXPECT_FLOAT_EQ(game().atmCollectedMoney, 3.0f);
    // Taking the events empties the queue, so the list read after the bump holds nothing from the
    // deposit.
    const std::vector<std::string> money = events();
    EXPECT_EQ(std::count(money.begin(), money.end(), "AtmFirstMoney"), c.pushedBack ? 1 : 0);

    if (c.pushedBack) {
        // The speed is awaited at 1 first and at 0.125 after it, so the position is read once the
        // push back is over and not in the middle of it.
        ASSERT_TRUE(runUntil([] { return CameraFollow::Rig()->smoothedSpeed == 1.0f; }, 2.0f));
        ASSERT_TRUE(runUntil([] { return CameraFollow::Rig()->smoothedSpeed == 0.125f; }, 2.0f));
    } else {
        run(1.0f);
    }
    const std::vector<std::string> hit = events();
    if (c.pushedBack) {
        // The machine stands at z 14, so 14 - 10 = 4. The tolerance is a little more than one
        // frame of running, 8 / 60 = 0.133.
        EXPECT_NEAR(player().transform().position().z, 4.0f, 0.15f) << "10 units before the ATM";
        EXPECT_EQ(hit, std::vector<std::string>{"AtmPlayerHit"});
        EXPECT_TRUE(machine.getComponent<ts::Collider>()->enabled());
    } else {
        EXPECT_EQ(hit, std::vector<std::string>{"Atm_Pushed_Down"});
        // The machine was built at y 1, so it has sunk by 3 units.
        EXPECT_NEAR(machine.transform().position().y, -2.0f, 1e-4f);
        EXPECT_FALSE(machine.getComponent<ts::Collider>()->enabled()) << "a second pass does nothing";
        EXPECT_GT(player().transform().position().z, 14.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, RunAtmPush, ::testing::Values(AtmPushCase{0, false}, AtmPushCase{1, true}));

// Each component remembers its own milestones: the repeated calls on a send nothing, while b still
// sends its first one. Five calls give three events.
TEST_F(RunPlayer, MilestonesAreSentOncePerAtm) {
    extra = [] {
        ts::GameObject::create("a").addComponent<AtmEventCheck>();
        ts::GameObject::create("b").addComponent<AtmEventCheck>();
    };
    load(4);
    auto& a = *object("a").getComponent<AtmEventCheck>();
    auto& b = *object("b").getComponent<AtmEventCheck>();
    a.FirstMoney();
    a.FirstMoney();
    a.FirstBump();
    a.FirstBump();
    b.FirstMoney();
    const std::vector<ts::AnalyticsEvent> sent = ts::Sdks().analytics.take();
    std::vector<std::string> names;
    // Events of other kinds are skipped. The level is 5 because load(4) means four levels
    // completed.
    for (const auto& e : sent)
        if (e.kind == "custom") {
            names.push_back(e.name);
            EXPECT_EQ(e.level, 5);
        }
    EXPECT_EQ(names, (std::vector<std::string>{"AtmFirstMoney", "AtmPlayerHit", "AtmFirstMoney"}));
    EXPECT_TRUE(logged("FIRST MONEY"));
    EXPECT_TRUE(logged("FIRST BUMP"));
}

TEST_F(RunPlayer, PuttingOnASkinReplacesTheModelAtOnceAndLocksTheInterfaceForFourTenths) {
    // The animator sits on the root and the renderer on a child, so the checks below show that
    // each is found at its own depth.
    ts::Prefab skin("ch_vampire", [](ts::Transform* parent) -> ts::GameObject& {
        ts::GameObject& go = ts::GameObject::create("ch_vampire", parent);
        go.addComponent<ts::Animator>();
        ts::GameObject::create("body", &go.transform()).addComponent<ts::MeshRenderer>();
        return go;
    });
    load();
    run(0.5f);
    // This reference turns false when its object is destroyed; a plain C++ reference would dangle
    // after the swap.
    ts::Ref<ts::GameObject> old(&object("skin"));
    game().InitCharacter(&skin);
    EXPECT_FALSE(old);
    EXPECT_EQ(&player().currentCharacterSkin->transform(), &object("ch_vampire").transform());
    EXPECT_EQ(player().anim.get(), object("ch_vampire").getComponent<ts::Animator>());
    EXPECT_EQ(player().characterRenderer.get(), object("body").getComponent<ts::MeshRenderer>());
    EXPECT_EQ(object("ch_vampire").transform().parent(), &player().transform());
    auto* input = object("EventSystem").getComponent<ts::UiInputDispatcher>();
    EXPECT_FALSE(input->enabled());
    // The checks at 0.35 s and 0.45 s after the swap lie on both sides of the lock's 0.4 s.
    run(0.35f);
    EXPECT_FALSE(input->enabled());
    run(0.1f);
    EXPECT_TRUE(input->enabled());
}

// The level played is won + 1. With the setting at 0 the glide starts at level 3 (won 2) and no
// button shows; at 1 nothing glides, and the button shows at level 6 but not yet at level 3.
struct TapCase {
    int won;         // levels completed
    int buttonAb;    // "FactoryButtonAB"
    bool glides;     // the camera swings from the factory view
    bool button;     // the factory button shows
};

struct RunFirstTap : RunPlayer, ::testing::WithParamInterface<TapCase> {};

TEST_P(RunFirstTap, TheFirstTapStartsTheRunAndGlidesTheCameraOnceTheFactoryIsIntroduced) {
    const TapCase c = GetParam();
    ts::Prefs().setInt("FactoryButtonAB", c.buttonAb);
    load(c.won);
    EXPECT_EQ(shown("factory_Button"), c.button);
    EXPECT_EQ(game().state, STATE::Pause);
    ts::Transform& cam = object("Main Camera").transform();
    cam.setLocalPosition({20.0f, 15.0f, -5.0f});  // the factory view
    play();
    EXPECT_EQ(game().state, STATE::Play);
    EXPECT_TRUE(CameraFollow::Rig()->follow);
    const std::vector<ts::AnalyticsEvent> sent = ts::Sdks().analytics.take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().kind, "level_start");
    EXPECT_EQ(sent.back().level, c.won + 1);
    frame();
    // One frame after the tap a jump has already put the camera at playPos, while a glide is still
    // on its way. After 1.3 s more both must have arrived.
    const bool atPlay = glm::distance(cam.localPosition(), object("playPos").transform().localPosition()) < 1e-3f;
    EXPECT_EQ(atPlay, !c.glides);
    run(1.3f);
    EXPECT_NEAR(glm::distance(cam.localPosition(), object("playPos").transform().localPosition()), 0.0f, 1e-3f);
    EXPECT_NEAR(cam.localEulerAngles().x, 30.0f, 1e-2f);
}

// "Factory_Intro_Level" is 3 by default.
INSTANTIATE_TEST_SUITE_P(Levels, RunFirstTap,
                         ::testing::Values(TapCase{0, 0, false, false}, TapCase{1, 0, false, false},
                                           TapCase{2, 0, true, false}, TapCase{5, 0, true, false},
                                           TapCase{2, 1, false, false}, TapCase{5, 1, false, true}));

TEST_F(RunPlayer, TheSavedHapticsSettingIsAppliedAtTheStart) {
    ts::Prefs().setInt("HapticsActive", 0);
    load();
    EXPECT_FALSE(ts::Sdks().haptics.enabled());
    game().SetHaptics(true);
    EXPECT_TRUE(ts::Sdks().haptics.enabled());
    // A stored 0 and a missing key both read as 0 here, so 1 proves that SetHaptics saved the
    // setting as well as applying it.
    EXPECT_EQ(ts::Prefs().getInt("HapticsActive", 0), 1);
}

// play() is not called, so the game is still in Pause: the press and the drag must give no speed
// and leave initWalk unset.
TEST_F(RunPlayer, NothingMovesOutsidePlay) {
    load();
    press(0.5f);
    frame();
    moveTo(0.6f);
    frame();
    EXPECT_EQ(body().velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(player().initWalk);
}
