/*
 * Checks tweens frame by frame: a TweenDef says what changes, `Tweens().start()` queues it, and
 * the returned handle takes ids and callbacks by chaining. The tests then run a counted number of
 * fixed-length frames and compare the target or a captured variable with a value worked out by
 * hand. Within one pass the expected order is setter, then onUpdate, then onComplete, with tweens
 * started earlier handled first. Getters, setters and many callbacks capture test locals by
 * reference, so those locals must outlive the frames that run them. The truncation test is the
 * exception: it owns a TweenEngine and updates it directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/SceneManager.h"
#include "platform/TweenEngine.h"

using namespace ts;

namespace {

// Eight frames make 0.5 s and sixteen make 1 s with no rounding, so a tween of 0.5 s ends on the
// eighth frame and not the ninth. Changing this step changes the frame counts in nearly every test
// below.
constexpr float kDt = 1.0f / 16;  // exact in binary: frame sums land on durations exactly

// gtest builds a new fixture for each test, so each one gets its own engine object.
struct TweenTest : ::testing::Test {
    TestEngine engine;

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
    Transform& object(glm::vec3 at = glm::vec3(0.0f)) {
        Transform& t = GameObject::create("tweened").transform();
        t.setPosition(at);
        return t;
    }
    // The tween keeps references to `v`, not a copy, so `v` must stay alive and in place while the
    // tween can still run. The ease is always overwritten, Linear unless asked otherwise, which
    // keeps expected values proportional to elapsed time.
    static TweenDef floatTween(float& v, float to, float duration, Ease ease = Ease::Linear) {
        TweenDef d = TweenDef::value([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
        d.ease = ease;
        return d;
    }
};

void expectNear(const glm::vec3& got, const glm::vec3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace

TEST_F(TweenTest, MoveEasesOutQuadByDefaultAndLandsOnTarget) {
    Transform& t = object();
    Tweens().start(TweenDef::move(t, {8, 0, 0}, 1.0f));
    frames(8);
    EXPECT_FLOAT_EQ(t.position().x, 6.0f);  // out-quad at one half: 0.75
    frames(8);
    EXPECT_EQ(t.position(), glm::vec3(8, 0, 0));
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTest, RelativeMoveStartsFromWherePositionIsWhenItsDelayEnds) {
    Transform& t = object({1, 0, 0});
    TweenDef d = TweenDef::move(t, {2, 0, 0}, 0.5f);
    d.relative = true;
    d.delay = 0.5f;
    d.ease = Ease::Linear;
    Tweens().start(d);
    // Four frames are 0.25 s, half of the delay, so the tween has not yet read its start position.
    frames(4);
    t.setPosition({5, 0, 0});  // the game moves it while the tween waits
    // The delay runs out exactly at the end of these frames, leaving no time for motion, so x is
    // still the 5 set by hand. From there 2 units take 8 frames: 2 frames give 5.5, 4 give 6 and
    // all 8 give 7. A start read at `start()` would have ended at 3.
    frames(4);
    EXPECT_FLOAT_EQ(t.position().x, 5.0f);
    frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 5.5f);
    frames(2);
    EXPECT_FLOAT_EQ(t.position().x, 6.0f);
    frames(4);
    EXPECT_FLOAT_EQ(t.position().x, 7.0f);
}

TEST_F(TweenTest, RestOfTheFrameAfterTheDelayCountsTowardTheMotion) {
    float v = 0.0f;
    TweenDef d = floatTween(v, 1.0f, 1.0f);
    // The delay deliberately ends between two frames, at 0.1 s, after 0.0625 s and before 0.125 s.
    // If the leftover 0.025 s were dropped, the value would still be 0 after the second frame.
    d.delay = 0.1f;
    Tweens().start(d);
    frames(1);
    EXPECT_EQ(v, 0.0f);
    frames(1);
    EXPECT_NEAR(v, 0.025f, 1e-6f);  // 0.125 s gone, 0.1 of it waited
}

TEST_F(TweenTest, ZeroDurationCompletesOnFirstUpdateAfterItsDelayWithUpdateBeforeComplete) {
    for (float delay : {0.0f, 0.1f}) {
        float v = 0.0f;
        std::vector<std::string> events;
        // Both callbacks read `v` when they run, so the text "update 3" also proves that the
        // setter wrote the end value before onUpdate was called.
        TweenDef d = floatTween(v, 3.0f, 0.0f);
        d.delay = delay;
        Tweens()
            .start(d)
            .onUpdate([&] { events.push_back("update " + std::to_string(static_cast<int>(v))); })
            .onComplete([&] { events.push_back("complete " + std::to_string(static_cast<int>(v))); });
        EXPECT_TRUE(events.empty()) << "delay " << delay;
        // With a delay, one frame (0.0625 s) is still inside the 0.1 s wait. Without one, no frame
        // runs at all, which shows that `start()` itself calls nothing even for a zero duration.
        frames(delay > 0 ? 1 : 0);
        EXPECT_TRUE(events.empty()) << "delay " << delay;
        frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"update 3", "complete 3"})) << "delay " << delay;
    }
}

TEST_F(TweenTest, ChainStartedInOnCompleteFirstMovesOnTheNextUpdate) {
    Transform& t = object();
    TweenDef grow = TweenDef::scale(t, glm::vec3(1.5f), kDt);
    // The callback starts a tween while the engine is in the middle of its pass. The new tween
    // reads its start later, from the 1.5 that the first one left behind.
    Tweens().start(grow).onComplete([&t] {
        TweenDef back = TweenDef::scale(t, glm::vec3(1.0f), 2 * kDt);
        back.ease = Ease::InQuart;
        Tweens().start(back);
    });
    // This frame finishes the first tween and starts the second. The second is counted as active,
    // yet the scale is exactly 1.5, so it was not advanced in the pass that created it.
    frames(1);
    EXPECT_EQ(t.localScale(), glm::vec3(1.5f));
    EXPECT_EQ(Tweens().activeCount(), 1u);
    // One of the two frames has passed, so in-quart gives 0.5^4 = 0.0625 of the way from 1.5 to
    // 1.0, which is 1.46875.
    frames(1);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f - 0.5f * 0.0625f);  // in-quart at one half
    frames(1);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTest, PulsesWithGrowingDelaysStartOneAfterAnother) {
    // Bills pulse from the outermost inward, 0.0625 s apart.
    std::vector<Transform*> bills = {&object(), &object(), &object()};
    float delay = 0.0f;
    // The index is unsigned, so it is tested before it is decremented: the body sees 2, 1, 0 and
    // the loop stops without using a wrapped value. The delays become one frame for bill 2, two
    // for bill 1 and three for bill 0.
    for (size_t i = bills.size(); i-- > 0;) {
        delay += kDt;
        TweenDef d = TweenDef::scale(*bills[i], glm::vec3(1.5f), kDt);
        d.delay = delay;
        Tweens().start(d);
    }
    // Bill 2 waits one frame and grows during the second. Bill 1's delay ends just as the second
    // frame does, so it has not grown yet; the same step repeats one frame later for bill 0.
    frames(2);
    EXPECT_EQ(bills[2]->localScale(), glm::vec3(1.5f));
    EXPECT_EQ(bills[1]->localScale(), glm::vec3(1.0f));
    frames(1);
    EXPECT_EQ(bills[1]->localScale(), glm::vec3(1.5f));
    EXPECT_EQ(bills[0]->localScale(), glm::vec3(1.0f));
    frames(1);
    EXPECT_EQ(bills[0]->localScale(), glm::vec3(1.5f));
}

TEST_F(TweenTest, KillByStringOrIntIdStopsWhereItIsWithoutCallbacks) {
    Transform& cam = object();
    float fill = 0.0f, other = 0.0f;
    int completions = 0;
    Tweens().start(TweenDef::moveLocal(cam, {8, 0, 0}, 1.0f)).setId("CamMove").onComplete([&] { ++completions; });
    Tweens().start(floatTween(fill, 1.0f, 1.0f)).setId(1).onComplete([&] { ++completions; });
    // Neither of these ids matches a kill below, so this tween is the control: it must run to its
    // end while the others stop.
    Tweens().start(floatTween(other, 1.0f, 1.0f)).setId("other").setId(2);
    frames(4);
    // After 4 of 16 frames both values are part of the way along. Recording them lets the test
    // tell a stop in place from a jump to the end or back to the start.
    const float camX = cam.localPosition().x, fillAt = fill;
    EXPECT_EQ(Tweens().kill("CamMove"), 1);
    EXPECT_EQ(Tweens().kill(1), 1);
    EXPECT_EQ(Tweens().kill("missing"), 0);
    EXPECT_EQ(Tweens().kill(7), 0);
    // With the 4 frames before, this makes 1.5 s, longer than every duration here, so a tween that
    // survived its kill would have moved on and counted a completion.
    frames(20);
    EXPECT_EQ(cam.localPosition().x, camX);
    EXPECT_EQ(fill, fillAt);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other, 1.0f);  // untouched by the kills
}

TEST_F(TweenTest, CompleteByIdWithoutCallbacksLandsOnEndValueAndSkipsOnComplete) {
    // The bulge: 0 -> 100, then a chained 100 -> 0, both "atm".
    float atmValue = 0.0f;
    bool chained = false;
    TweenDef up = floatTween(atmValue, 100.0f, 0.2f, Ease::OutQuad);
    up.hasFrom = true;
    Tweens().start(up).setId("atm").onComplete([&] { chained = true; });
    // One frame is 0.3125 of the 0.2 s, and out-quad turns that into 1 - 0.6875^2, about 0.53. The
    // value is near 53, clearly between both ends, so the later 100 can only come from
    // `complete()`.
    frames(1);
    ASSERT_GT(atmValue, 0.0f);
    ASSERT_LT(atmValue, 100.0f);
    EXPECT_EQ(Tweens().complete("atm", false), 1);
    EXPECT_EQ(atmValue, 100.0f);
    EXPECT_FALSE(chained);
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CompleteWithCallbacksRunsOnCompleteButNotTheChainItStarts) {
    float atmValue = 0.0f;
    auto bulge = [&] {
        TweenDef up = floatTween(atmValue, 100.0f, 0.2f, Ease::OutQuad);
        up.hasFrom = true;
        // The follow-up tween carries the same id as the one that starts it. That is what makes
        // the call below a real test: `complete("atm", true)` must finish one tween and must not
        // go on to the new "atm" that its own callback adds.
        Tweens().start(up).setId("atm").onComplete([&] {
            TweenDef down = floatTween(atmValue, 0.0f, 0.2f, Ease::OutQuad);
            Tweens().start(down).setId("atm");
        });
    };
    bulge();
    frames(1);
    EXPECT_EQ(Tweens().complete("atm", true), 1);
    EXPECT_EQ(atmValue, 100.0f);           // the down step exists but has not moved yet
    EXPECT_EQ(Tweens().activeCount(), 1u);
    // The down tween sets no `hasFrom`, so it begins at the current 100 and this first update
    // brings it below that.
    frames(1);
    EXPECT_LT(atmValue, 100.0f);

    // The revive countdown: int id, completion runs when asked.
    float fill = 0.0f;
    bool ended = false;
    Tweens().start(floatTween(fill, 1.0f, 3.0f)).setId(1).onComplete([&] { ended = true; });
    frames(1);
    EXPECT_EQ(Tweens().complete(1, true), 1);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_TRUE(ended);
}

TEST_F(TweenTest, CompleteDuringDelayTakesTheStartThenLandsOnTheRelativeEnd) {
    Transform& t = object({0, 0, 3});
    TweenDef d = TweenDef::moveAxis(t, Axis::Z, -5.0f, 0.2f);
    d.relative = true;
    d.delay = 1.0f;
    Tweens().start(d).setId("multiplier");
    // Only 0.0625 s of the 1 s delay has gone, so no start has been taken yet. Completing has to
    // read z = 3 first and then add the relative -5, giving -2; without that read there would be
    // nothing to add to.
    frames(1);
    EXPECT_EQ(Tweens().complete("multiplier", false), 1);
    EXPECT_FLOAT_EQ(t.position().z, -2.0f);
}

TEST_F(TweenTest, TweenKilledFromAnotherTweensCallbackStopsInTheSamePass) {
    float a = 0.0f, b = 0.0f;
    bool bCompleted = false;
    // This tween was started first, so its onUpdate runs before "b" has its turn in the same pass.
    // Having zero duration, "b" would otherwise finish in that very frame; its value staying 0
    // shows that it was skipped.
    Tweens().start(floatTween(a, 1.0f, 1.0f)).onUpdate([] { Tweens().kill("b"); });
    Tweens().start(floatTween(b, 1.0f, 0.0f)).setId("b").onComplete([&] { bCompleted = true; });
    frames(1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(Tweens().activeCount(), 1u);

    // Killing itself from its own last update drops its completion.
    float c = 0.0f;
    bool cCompleted = false;
    // With zero duration the first update is also the last. The setter has already written 1 when
    // onUpdate kills the tween, so the value stays at the end while onComplete is dropped.
    Tweens().start(floatTween(c, 1.0f, 0.0f)).setId("c").onUpdate([] { Tweens().kill("c"); }).onComplete([&] {
        cCompleted = true;
    });
    frames(1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(cCompleted);
}

TEST_F(TweenTest, TweenOnDestroyedTargetDiesQuietly) {
    GameObject& bill = GameObject::create("bill");
    GameObject& anchor = GameObject::create("timeManager");
    int callbacks = 0;
    Tweens().start(TweenDef::move(bill.transform(), {0, 0, 10}, 1.0f)).onUpdate([&] { ++callbacks; }).onComplete([&] {
        ++callbacks;
    });
    // The timer changes no value; the reference ties it to `anchor`, so it should die with that
    // object and not fire its callback.
    Tweens().start(TweenDef::timer(0.5f, Ref<Object>(&anchor))).onComplete([&] { ++callbacks; });
    // Killed first, destroyed after: it must not die twice.
    GameObject& killed = GameObject::create("killed");
    Tweens().start(TweenDef::scale(killed.transform(), glm::vec3(2.0f), 1.0f)).setId("gone");
    Tweens().kill("gone");
    Scenes().destroyImmediate(killed);
    Scenes().destroyImmediate(bill);
    Scenes().destroy(anchor);  // gone at the end of this frame
    frames(1);
    EXPECT_EQ(callbacks, 0);
    // The timer is the one still counted: `destroy()` leaves its anchor in place until the frame
    // ends, while `destroyImmediate()` took the bill before the frame began.
    EXPECT_EQ(Tweens().activeCount(), 1u);
    // These 1.25 s go past both the timer's 0.5 s and the move's 1 s, so a callback that was
    // merely late would show up.
    frames(20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillTargetStopsEveryTweenOnThatObjectOnly) {
    GameObject& cash = GameObject::create("cash");
    Transform& other = object();
    Tweens().start(TweenDef::move(cash.transform(), {0, 0, 5}, 0.5f));
    Tweens().start(TweenDef::scale(cash.transform(), glm::vec3(0.0f), 0.5f));
    Tweens().start(TweenDef::timer(0.5f, Ref<Object>(&cash)));
    Tweens().start(TweenDef::move(other, {0, 0, 5}, 0.5f));
    // The count of 3 includes the timer, which belongs to `cash` only through its reference. No
    // frame has run yet, so `cash` must keep its original position and scale.
    EXPECT_EQ(Tweens().killTarget(cash), 3);
    frames(10);
    EXPECT_EQ(cash.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(cash.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(other.position(), glm::vec3(0, 0, 5));
}

TEST_F(TweenTest, JumpReachesItsHeightAndEndsExactlyOnTarget) {
    Transform& bill = object({0, 0.5f, 0});
    // After the end point come the hop height, the number of hops and the duration. The height is
    // added to the straight line between both ends: half way from y 0.5 to y 1 is 0.75, and the
    // hop puts 2 on top.
    TweenDef d = TweenDef::jump(bill, {2, 1, 10}, 2.0f, 1, 1.0f);
    d.ease = Ease::Linear;
    Tweens().start(d);
    frames(8);
    expectNear(bill.position(), {1, 0.75f + 2.0f, 5});  // top of the hop, half way along
    frames(8);
    EXPECT_EQ(bill.position(), glm::vec3(2, 1, 10));

    // Two hops touch down half way.
    Transform& hopper = object();
    TweenDef two = TweenDef::jump(hopper, {0, 0, 8}, 1.0f, 2, 1.0f);
    two.ease = Ease::Linear;
    Tweens().start(two);
    // A quarter of the time is the middle of the first of two hops, so y is at the full height 1
    // and z at 2 of 8. At half time the hopper is between hops, at y 0.
    frames(4);
    expectNear(hopper.position(), {0, 1, 2});
    frames(4);
    expectNear(hopper.position(), {0, 0, 4});
}

TEST_F(TweenTest, RotateWorldAddTurnsAboutWorldAxesFromTheCurrentRotation) {
    // A full turn is a full turn, not a tween to where it already is.
    Transform& spinner = object();
    spinner.setEulerAngles({0, 90, 0});  // facing +x
    TweenDef spin = TweenDef::rotateWorldAdd(spinner, {0, 360, 0}, 1.0f);
    spin.ease = Ease::Linear;
    Tweens().start(spin);
    // Half of the full turn leaves the spinner facing the opposite way, -x. Blending only between
    // the start and end rotations would not move it, since 360 degrees leads back to the same
    // orientation.
    frames(8);
    expectNear(spinner.forward(), {-1, 0, 0});
    frames(8);
    expectNear(spinner.forward(), {1, 0, 0});

    // About the world z axis: a local turn would leave this forward where it is.
    Transform& tilter = object();
    tilter.setEulerAngles({0, 90, 0});
    // Only the end is checked, so the ease does not matter. Turning 90 degrees about world z
    // carries the forward direction from +x to +y.
    Tweens().start(TweenDef::rotateWorldAdd(tilter, {0, 0, 90}, 0.5f));
    frames(8);
    expectNear(tilter.forward(), {0, 1, 0});
}

TEST_F(TweenTest, RotationToEulerTargetTakesTheShortWayRound) {
    for (bool local : {false, true}) {
        Transform& t = object();
        // Yaw 350 as a quaternion on the far side from yaw 10, as composed rotations often are.
        t.setRotation(glm::angleAxis(glm::radians(350.0f), glm::vec3(0, 1, 0)));
        // The quaternion for 350 degrees has w = cos(175), close to -1, while that for 10 degrees
        // has w = cos(5), close to +1. Their dot product is negative, so a plain blend would go
        // the long way. The object has no parent, so the world and local versions must agree.
        TweenDef d = local ? TweenDef::rotateLocal(t, {0, 10, 0}, 1.0f) : TweenDef::rotate(t, {0, 10, 0}, 1.0f);
        d.ease = Ease::Linear;
        Tweens().start(d);
        frames(8);
        expectNear(t.forward(), {0, 0, 1});  // through yaw 0, not 180
        frames(8);
        EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f) << (local ? "local" : "world");
    }
}

TEST_F(TweenTest, IntValueSetterReceivesValuesTruncatedTowardZero) {
    struct Case {
        float from, to;
        std::vector<float> seen;
    };
    const Case cases[] = {
        {0.0f, 10.0f, {2, 5, 7, 10}},
        {0.0f, -10.0f, {-2, -5, -7, -10}},
        {0.9f, 3.7f, {0, 1, 2, 3}},  // an integer tween: whole numbers at both ends
    };
    for (const Case& c : cases) {
        // A separate engine is stepped by hand in quarters of the duration, so four updates give
        // exactly four setter calls.
        TweenEngine tweens;
        float v = c.from;
        std::vector<float> seen;
        // The setter only records and never writes `v`, so the getter keeps returning the start.
        // For 0.9 to 3.7 the ends become 0 and 3 first, giving 0.75, 1.5, 2.25 and 3, seen as 0,
        // 1, 2, 3. Truncating only the results would give 1, 2, 3, 3.
        TweenDef d = TweenDef::intValue([&] { return v; }, [&](float x) { seen.push_back(x); }, c.to, 1.0f);
        d.ease = Ease::Linear;
        tweens.start(d);
        for (int i = 0; i < 4; ++i) tweens.update(0.25f);
        EXPECT_EQ(seen, c.seen) << c.from << " -> " << c.to;
    }
}

TEST_F(TweenTest, CountTweensSharingOneIntValueEndAtTheLatestBalance) {
    // Two labels count one shared value; a second change arrives mid-count.
    float shown = 0.0f;
    int balance = 100;
    std::string labels[2];
    auto countUp = [&] {
        for (std::string& label : labels) {
            // The end value is fixed when the tween starts, but the callbacks hold `balance` by
            // reference. A count begun towards 100 therefore still writes "250" to its label if it
            // completes after the balance has changed.
            TweenDef d = TweenDef::intValue([&] { return shown; }, [&](float x) { shown = x; },
                                            static_cast<float>(balance), 0.9f);
            d.ease = Ease::Linear;
            Tweens()
                .start(d)
                .onUpdate([&] { label = std::to_string(static_cast<int>(shown)); })
                .onComplete([&] { label = std::to_string(balance); });
        }
    };
    countUp();
    frames(5);
    balance = 250;
    // The first two counts keep running towards 100 beside the new pair. They write `shown`
    // earlier in each pass, so what can be read after a frame is the newer count, which began at
    // about 34.
    countUp();
    float last = shown;
    // A count of 0.9 s needs 15 frames of 0.0625 s, so 20 are enough for the newer pair to finish.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_EQ(shown, std::trunc(shown));
        EXPECT_GE(shown, last);  // the newest count writes last every frame
        last = shown;
    }
    EXPECT_EQ(shown, 250.0f);
    EXPECT_EQ(labels[0], "250");
    EXPECT_EQ(labels[1], "250");
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TimersRunOnScaledTimeAndEachEndsAfterItsOwnDuration) {
    Transform& timeManager = object({3, 0, 0});
    std::vector<int> done;
    Tweens().start(TweenDef::moveAxis(timeManager, Axis::X, 0.0f, 0.25f)).onComplete([&] { done.push_back(1); });
    Tweens().start(TweenDef::moveAxis(timeManager, Axis::X, 0.0f, 0.5f)).onComplete([&] { done.push_back(2); });
    Tweens().start(TweenDef::timer(0.125f)).onComplete([&] { done.push_back(0); });
    // At half speed a frame is worth 0.03125 s. The 0.125 s timer therefore ends on frame 4, the
    // 0.25 s move on frame 8 and the 0.5 s move on frame 16. The two moves share a target and an
    // axis, and neither ends the other.
    Time().setTimeScale(0.5f);
    frames(3);
    EXPECT_TRUE(done.empty());
    frames(1);
    EXPECT_EQ(done, (std::vector<int>{0}));
    frames(4);
    EXPECT_EQ(done, (std::vector<int>{0, 1}));
    frames(8);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, HandleOfAFinishedTweenStaysDeadWhenItsSlotIsReused) {
    float a = 0.0f, b = 0.0f;
    bool wrongCallback = false;
    TweenHandle first = Tweens().start(floatTween(a, 1.0f, 0.0f));
    frames(1);
    EXPECT_FALSE(first.alive());
    TweenHandle second = Tweens().start(floatTween(b, 1.0f, 0.0f));
    EXPECT_TRUE(second.alive());
    // Calls on a dead handle must do nothing. If they reached the tween now running,
    // `kill("stale")` would find it and the callback would fire on the next frame.
    first.onComplete([&] { wrongCallback = true; }).setId("stale");
    EXPECT_EQ(Tweens().kill("stale"), 0);
    frames(1);
    EXPECT_FALSE(wrongCallback);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, CallbacksMayStartManyTweensOrClearEverythingMidPass) {
    // Growing the tables from inside a callback must not disturb the tween that runs it.
    float v = 0.0f;
    std::vector<float> spawned(200, 0.0f);
    Tweens().start(floatTween(v, 1.0f, 0.25f)).onUpdate([&] {
        // The values after each frame are 0.25, 0.5, 0.75 and 1, so only the first update spawns
        // the batch. Those 200 tweens have zero duration and finish on the following frame.
        if (v < 0.3f)
            for (float& s : spawned) Tweens().start(floatTween(s, 1.0f, 0.0f)).onComplete([] {});
    });
    frames(4);
    EXPECT_EQ(v, 1.0f);
    for (float s : spawned) EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(Tweens().activeCount(), 0u);

    float x = 0.0f, y = 0.0f;
    // The setter runs before onUpdate, so x has moved by the time everything is cleared. The y
    // tween comes later in the same pass and must not get its turn, nor may anything come back on
    // the second frame.
    Tweens().start(floatTween(x, 1.0f, 1.0f)).onUpdate([] { Tweens().clear(); });
    Tweens().start(floatTween(y, 1.0f, 1.0f));
    frames(2);
    EXPECT_GT(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(Tweens().activeCount(), 0u);
}
