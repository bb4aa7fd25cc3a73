// The carried row: pickups, knock-offs, deposits, gates and how stiffly the row follows.
#include <algorithm>

#include "RunScene.h"
#include "platform/DebugLog.h"
#include "world/DestroyGroundMoneys.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/TweenEngine.h"
#include "platform/PreferenceStore.h"

using namespace runtest;
using STATE = EX_GameManager::STATE;

namespace {

// Scene helpers shared by the tests on the carried row. In each test here `extra` is filled before
// load() and bills are carried after it, because the row belongs to the loaded scene.
struct RunStack : RunScene {
    // Reads the distance along the row relative to the bill's parent, so the value does not change
    // as the player runs. at() throws on an index past the row's end instead of reading beyond it.
    float localZ(size_t i) { return game().moneys.at(i)->transform().localPosition().z; }
};

}  // namespace

TEST_F(RunStack, RunningThroughBillsStacksThemHalfAUnitApartAndAfterACutTheNextLandsBeyondTheLast) {
    extra = [] {
        for (int i = 0; i < 6; ++i) bill({0.0f, 1.0f, 4.0f + 1.5f * static_cast<float>(i)});
    };
    load();
    play();
    press(0.5f);
    ASSERT_TRUE(runUntil([] { return game().moneys.size() == 6; }, 3.0f));
    // Bill i rests at 0.5 * (i + 1): index 0 at 0.5, index 4 at 2.5. No bill lies at zero.
    EXPECT_FLOAT_EQ(localZ(0), 0.5f);
    EXPECT_FLOAT_EQ(localZ(4), 2.5f);
    EXPECT_FLOAT_EQ(game().handScore, 6.0f);
    EXPECT_GE(haptics(ts::HapticKind::Soft), 6);

    // A card on bill 4 of 6 cuts bills 3 to 5: three stay.
    ts::GameObject& card = thing("card", "CreditCard", {0.0f, 0.0f, 200.0f});
    // The cut starts one bill nearer the hand than the bill that was hit, so a hit on index 4
    // leaves indices 0 to 2.
    game().CashCollision(*game().moneys[4], card, true);
    ASSERT_EQ(game().moneys.size(), 3u);
    carry();
    // The new bill takes index 3 and lands at 0.5 * 4 = 2.0, one step beyond index 2 at 1.5. The
    // cut leaves no gap in the spacing.
    EXPECT_FLOAT_EQ(localZ(3), 2.0f);
}

struct KnockOffCase {
    // Counted from the hand in a row of ten, so 9 is the outermost bill. A hit on 9 costs that
    // bill alone; a hit further in also costs the one before it, except at 0, where there is none
    // before.
    size_t hitIndex;
    size_t left;        // bills still carried
    size_t firstThrown; // bills from here to the old end lie ahead on the track
    bool thrown;        // the outermost bill flies into the obstacle instead
};

struct RunKnockOff : RunStack, ::testing::WithParamInterface<KnockOffCase> {};

TEST_P(RunKnockOff, ObstacleCutsTheRowAndThrowsTheBillsAheadWhereTheyCanBePickedUpAgain) {
    const KnockOffCase c = GetParam();
    load();
    carry(10);
    // A copy, because the collision shrinks the game's own list. The references still reach bills
    // that left the row and turn false once their object is destroyed.
    std::vector<ts::Ref<ts::GameObject>> before = game().moneys;
    const glm::vec3 obstacle{0.0f, 0.0f, 30.0f};
    ts::GameObject& card = thing("card", "CreditCard", obstacle);

    game().CashCollision(*before[c.hitIndex], card, true);
    EXPECT_EQ(game().moneys.size(), c.left);
    EXPECT_FLOAT_EQ(game().handScore, static_cast<float>(c.left));
    // The factor is still 0.3 from the scene start, since no frame has run after carry(). The
    // collision itself takes off 0.006 per lost bill: with 3 left, 0.3 - 7 * 0.006 = 0.258. This
    // has to be read before run(), because the next frame recomputes the factor.
    EXPECT_NEAR(game().followDelay, 0.3f - 0.006f * static_cast<float>(10 - c.left), 1e-5f);
    // Long enough for the outermost bill's destruction at 0.55 s and for the thrown bills to land.
    run(1.1f);

    if (c.thrown) {
        EXPECT_FALSE(before[c.hitIndex]) << "the outermost bill is destroyed after 0.55 s";
        return;
    }
    for (size_t i = c.firstThrown; i < 10; ++i) {
        ts::GameObject& b = *before[i];
        const glm::vec3 p = b.transform().position();
        // A thrown bill has left the row's parent, so it no longer moves with the player. Its hit
        // flag is cleared and its collider is on, which the later pickup depends on.
        EXPECT_EQ(b.transform().parent(), nullptr);
        EXPECT_FALSE(kindOf(before[i]).hit);
        EXPECT_TRUE(b.getComponent<ts::Collider>()->enabled());
        EXPECT_NEAR(p.y, 1.0f, 1e-4f);
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 2.0f);
        // Bills land 6 to 12 units past the obstacle, here z 36 to 42, and within 2 units of the
        // middle, so the player can still run into them. The small margin absorbs float rounding.
        EXPECT_GE(p.z, obstacle.z + 6.0f - 1e-4f);
        EXPECT_LE(p.z, obstacle.z + 12.0f + 1e-4f);
        EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    }
    // Picked up again, a thrown bill counts again.
    game().TakeCash(*before[9]);
    // Bill 9 is in the thrown range of both cases that get here. With 3 left the score goes from 3
    // to 4, and with the whole row gone from 0 to 1.
    EXPECT_FLOAT_EQ(game().handScore, static_cast<float>(c.left + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunKnockOff,
                         ::testing::Values(KnockOffCase{9, 9, 9, true},    // the outermost bill
                                           KnockOffCase{4, 3, 3, false},   // bill 4 of 10: 3..9 go
                                           KnockOffCase{0, 0, 0, false})); // bill 0: the whole row

TEST_F(RunStack, RunningStraightIntoACardEatsTheRowFromTheOutsideInThenPushesTheCharacterBack) {
    extra = [] { thing("card", "CreditCard", {0.0f, 1.0f, 12.0f}, {6.0f, 3.0f, 0.4f}); };
    load();
    // The five bills reach 2.5 units ahead of the row's base, so they meet the card before the
    // character does.
    carry(5);
    play();
    press(0.5f);
    ASSERT_TRUE(runUntil([] { return game().moneys.empty(); }, 3.0f));
    EXPECT_FLOAT_EQ(game().handScore, 0.0f);
    // Waits for full speed first and for the low value after it, so the order of the two is
    // checked as well. Both 1.0 and 0.125 are exact in binary, which lets a plain == match.
    ASSERT_TRUE(runUntil([] { return CameraFollow::Rig()->smoothedSpeed == 1.0f; }, 3.0f));
    ASSERT_TRUE(runUntil([] { return CameraFollow::Rig()->smoothedSpeed == 0.125f; }, 1.6f));
    // The card stands at z 12, so a push back to 10 units before it ends at z 2.
    EXPECT_NEAR(player().transform().position().z, 2.0f, 0.15f) << "10 units before the card";
}

TEST_F(RunStack, AtmDepositKeepsTheHandScoreAndCountsTheMoneyAndTheBill) {
    load();
    carry(2);
    ts::GameObject& gem = carry(Kind::Gem);
    // Taken before the deposit, since the deposit destroys the gem and a plain reference could not
    // be tested afterwards.
    ts::Ref<ts::GameObject> deposited(&gem);
    ts::GameObject& machine = atm({0.0f, 0.0f, 30.0f});
    HitCheck& screen = *machine.getComponent<HitCheck>();

    game().CashCollision(gem, machine, false);
    // Two cash bills and a gem are worth 1 + 1 + 4 = 6. The deposit moves the gem out of the row
    // and adds its 4 to the machine's money without lowering the hand score.
    EXPECT_FLOAT_EQ(game().handScore, 6.0f);
    EXPECT_FLOAT_EQ(game().atmCollectedMoney, 4.0f);
    EXPECT_FLOAT_EQ(game().atmCollectedObjCount, 1.0f);
    EXPECT_EQ(game().moneys.size(), 2u);
    EXPECT_EQ(screen.atmGlowParticle->emittedTotal(), 1);
    run(0.2f);
    // The bulge value climbs to 100 in the first 0.2 s and is back at 0 by 0.6 s after the
    // deposit, hence the two waits.
    EXPECT_NEAR(screen.atmValue, 100.0f, 1e-3f);
    EXPECT_EQ(screen.scoreText->text, "4");
    run(0.4f);
    EXPECT_NEAR(screen.atmValue, 0.0f, 1e-3f);
    EXPECT_FALSE(deposited);

    // A bill that is not the outermost cuts the row instead.
    game().CashCollision(*game().moneys[0], machine, false);
    EXPECT_TRUE(game().moneys.empty());
    // The two cash bills are lost, so 6 - 2 = 4. What remains is the gem deposited earlier, which
    // stays in the hand score although the row is empty.
    EXPECT_FLOAT_EQ(game().handScore, 4.0f);
    EXPECT_FLOAT_EQ(game().atmCollectedMoney, 4.0f);
}

TEST_F(RunStack, TwoDepositsWithinTheBulgeRestartItFromZero) {
    load();
    carry(2);
    ts::GameObject& a = atm({0.0f, 0.0f, 30.0f});
    ts::GameObject& b = atm({0.0f, 0.0f, 60.0f});
    // The outermost bill has to go first: index 1 is the end of the row now, and its deposit makes
    // index 0 the end for the second machine. In the other order the first contact would cut the
    // row.
    game().CashCollision(*game().moneys[1], a, false);
    run(0.1f);
    game().CashCollision(*game().moneys[0], b, false);
    // The second deposit comes 0.1 s into the first bulge. It ends that bulge at its peak, and
    // machine a then stays at 100 while b runs its own rise and fall from zero.
    EXPECT_FLOAT_EQ(a.getComponent<HitCheck>()->atmValue, 100.0f) << "completed without its falling half";
    run(0.1f);
    EXPECT_LT(b.getComponent<HitCheck>()->atmValue, 100.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.getComponent<HitCheck>()->atmValue, 100.0f);
    EXPECT_NEAR(b.getComponent<HitCheck>()->atmValue, 0.0f, 1e-3f);
}

TEST_F(RunStack, ContactsWithABillThatIsNotCarriedAndPickupsAfterTheConveyorAreIgnored) {
    load();
    carry(2);
    ts::GameObject& loose = bill({0.0f, 1.0f, 50.0f});
    ts::GameObject& card = thing("card", "CreditCard", {0.0f, 0.0f, 30.0f});
    // The bill is not in the row, so neither the row nor the score may change, even though the
    // obstacle is a real one.
    game().CashCollision(loose, card, true);
    EXPECT_EQ(game().moneys.size(), 2u);
    EXPECT_FLOAT_EQ(game().handScore, 2.0f);

    game().conveyer = true;
    game().TakeCash(loose);
    EXPECT_EQ(game().moneys.size(), 2u);
    // The refused pickup must not mark the bill as taken: the flag stays clear along with the
    // unchanged row.
    EXPECT_FALSE(loose.getComponent<HitCheck>()->hit);
}

struct GateStep {
    const char* gate;  // "up" or "down"
    // Time run before this pass, counted from the previous step, so it decides whether the lock of
    // about 0.083 s is still on.
    float waitBefore;  // seconds
    Kind kind;         // afterwards
    float handScore;   // afterwards, income 1
};

TEST_F(RunStack, GateChainsStepOneKindPerPassWithATwelfthOfASecondLock) {
    load();
    carry(1);
    HitCheck& b = kindOf(game().moneys[0]);
    // Each step starts from the state the one before left, so their order matters. The first
    // "down" comes with no wait after an "up" that changed nothing and still works: a pass that
    // leaves the kind alone does not lock out the opposite gate.
    const GateStep steps[] = {
        {"up", 0.0f, Kind::Gold, 2.0f},   // cash -> gold adds 1 x income
        {"up", 0.05f, Kind::Gold, 2.0f},  // still locked
        {"up", 0.1f, Kind::Gem, 4.0f},    // gold -> gem adds 2 x income
        {"up", 0.2f, Kind::Gem, 4.0f},    // a gem stays a gem
        {"down", 0.0f, Kind::Gold, 2.0f},  // gem -> gold takes 2 x income
        {"down", 0.05f, Kind::Gold, 2.0f}, // locked
        {"down", 0.1f, Kind::Cash, 1.0f},  // gold -> cash takes 1 x income
        {"down", 0.2f, Kind::Cash, 1.0f}, // cash stays cash
    };
    int n = 0;
    for (const GateStep& s : steps) {
        run(s.waitBefore);
        // The std::string makes this a comparison of text; == on two char pointers would compare
        // addresses.
        if (std::string(s.gate) == "up")
            b.Change();
        else
            b.ChangeLower();
        const Kind now = b.gemCheck ? Kind::Gem : b.goldCheck ? Kind::Gold : Kind::Cash;
        EXPECT_EQ(now, s.kind) << "step " << n;
        EXPECT_FLOAT_EQ(game().handScore, s.handScore) << "step " << n;
        // The score is adjusted step by step, while billsValue() works it out from the row.
        // Comparing both catches a gate that changes the kind without the matching amount.
        EXPECT_FLOAT_EQ(game().handScore, billsValue()) << "step " << n;
        ++n;
    }
    run(0.2f);
    EXPECT_TRUE(b.cash->activeSelf());
    EXPECT_FALSE(b.gold->activeSelf());
    EXPECT_FLOAT_EQ(b.cash->transform().localScale().x, 2.0f) << "the shown model rests at scale 2";
}

TEST_F(RunStack, TheRowRunningThroughAnUpgradeGateUpgradesEveryCarriedBillOnceAndIncomeScalesTheValue) {
    // Set before load(), so the scene starts with this income. Cash is worth 2.5, gold 5 and a gem
    // 10, which makes the row 3 * 2.5 + 5 = 12.5 before the gate and 3 * 5 + 10 = 25 after it.
    ts::Prefs().setFloat("IncomeValue", 2.5f);
    extra = [] { thing("gate", "Change", {0.0f, 1.0f, 10.0f}, {6.0f, 3.0f, 0.2f}); };
    load();
    carry(3);
    carry(Kind::Gold);
    EXPECT_FLOAT_EQ(game().handScore, 3 * 2.5f + 5.0f);
    play();
    press(0.5f);
    run(2.0f);
    ASSERT_EQ(game().moneys.size(), 4u);
    // Gold and not gem: a bill passing through the gate's depth moves up a single kind, however
    // many frames the contact lasts.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(kindOf(game().moneys[i]).goldCheck) << i;
    EXPECT_TRUE(kindOf(game().moneys[3]).gemCheck);
    EXPECT_FLOAT_EQ(game().handScore, 3 * 5.0f + 10.0f);
    EXPECT_FALSE(kindOf(&object("collector")).goldCheck) << "the hand's own bill ignores gates";
}

TEST_F(RunStack, ALooseBillIgnoresGatesAtmsAndObstacles) {
    extra = [] {
        // All three objects share one spot at x 10, away from the row, so the contacts exist from
        // the start and nobody has to run.
        bill({10.0f, 1.0f, 0.0f});
        thing("gate", "Change", {10.0f, 1.0f, 0.0f});
        thing("card", "CreditCard", {10.0f, 1.0f, 0.0f});
    };
    load();
    run(0.2f);
    HitCheck& loose = kindOf(&object("bill"));
    EXPECT_FALSE(loose.goldCheck);
    EXPECT_FLOAT_EQ(game().handScore, 0.0f);
}

struct FollowCase {
    int bills;
    bool playing;
    // 0.3 + 0.006 per bill: 10 bills give 0.36 and 60 give 0.66, which play limits to 0.6.
    float factor;
};

struct RunFollow : RunStack, ::testing::WithParamInterface<FollowCase> {};

TEST_P(RunFollow, TheFollowFactorGrowsWithTheRowAndIsCappedOnlyInPlay) {
    const FollowCase c = GetParam();
    load();
    carry(c.bills);
    if (c.playing) play();
    // One frame is needed because the factor is recomputed per frame and not by the pickup.
    frame();
    EXPECT_NEAR(game().followDelay, c.factor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, RunFollow,
                         ::testing::Values(FollowCase{0, true, 0.3f}, FollowCase{10, true, 0.36f},
                                           FollowCase{10, false, 0.36f}, FollowCase{60, true, 0.6f},
                                           FollowCase{60, false, 0.66f}));

TEST_F(RunStack, EachBillTrailsTheOneBeforeItSoSteeringBendsTheRow) {
    load();
    carry(3);
    game().cashBase->transform().setLocalPosition({2.0f, 1.0f, 0.6f});
    frame();
    // The pickups put every bill at local x 0; the frame follows with the factor the
    // previous frame left (0.3 from the scene start), then recomputes it.
    const float t = 0.3f;
    const float x0 = game().moneys[0]->transform().position().x;
    // With the base at x 2 the bills come to 2 * 0.3 = 0.6, then 0.6 * 0.3 = 0.18, then 0.054.
    // Each follows the place its predecessor reached in this same frame, so the row must be worked
    // through from the hand outwards.
    EXPECT_NEAR(x0, 2.0f * t, 1e-4f);
    EXPECT_NEAR(game().moneys[1]->transform().localPosition().x, x0 * t, 1e-4f);
    EXPECT_NEAR(game().moneys[2]->transform().localPosition().x, x0 * t * t, 1e-4f);
    // Along the track the row's parent keeps up with the base exactly; the lag applies sideways.
    EXPECT_FLOAT_EQ(game().cashParent->transform().position().z, game().cashBase->transform().position().z);
}

TEST_F(RunStack, TheHandScoreLabelShowsTheMoneyText) {
    ts::Prefs().setFloat("IncomeValue", 600.0f);
    load();
    carry(2);
    frame();
    EXPECT_EQ(game().handscoreText->text, "1.2K");
}

TEST_F(RunStack, PressAndReleaseGiveHapticsOnlyInPlay) {
    load();
    // Drains the pulses felt so far, so the count after the release covers this press alone.
    haptics(ts::HapticKind::Light);
    press(0.5f);
    frame();
    release();
    frame();
    EXPECT_EQ(haptics(ts::HapticKind::Light), 0);
    play();
    press(0.5f);
    frame();
    release();
    frame();
    // One take() serves both counts. A press and release in play give one pulse of each kind.
    std::vector<ts::HapticKind> felt = ts::Sdks().haptics.take();
    EXPECT_EQ(std::count(felt.begin(), felt.end(), ts::HapticKind::Light), 1);
    EXPECT_EQ(std::count(felt.begin(), felt.end(), ts::HapticKind::Selection), 1);
}

TEST_F(RunStack, DestroyMoneysEmptiesTheRowAndZeroesTheScore) {
    load();
    carry(4);
    ts::Ref<ts::GameObject> first = game().moneys[0];
    game().DestroyMoneys();
    EXPECT_TRUE(game().moneys.empty());
    EXPECT_FLOAT_EQ(game().handScore, 0.0f);
    // The list and the score are cleared at once, but the objects go with the next frame.
    frame();
    EXPECT_FALSE(first);
}

TEST_F(RunStack, TheGroundSweeperClearsLooseBillsAndLetsCarriedOnesPass) {
    extra = [] {
        // The box is large enough to hold the loose bill and the carried ones, so the carried
        // bills survive because of their state and not their distance.
        ts::GameObject& sweeper = thing("sweeper", "Untagged", {0.0f, 1.0f, 0.0f}, {40.0f, 4.0f, 400.0f});
        sweeper.addComponent<DestroyGroundMoneys>();
        sweeper.getComponent<ts::Collider>()->setEnabled(false);
        bill({1.0f, 1.0f, 50.0f});
    };
    load();
    carry(2);
    ts::Ref<ts::GameObject> loose(&object("bill"));
    run(0.1f);
    // Shows that the sweeper does nothing while its collider is off; the bill goes only after
    // DestroyGroundMoney().
    EXPECT_TRUE(loose);
    game().DestroyGroundMoney();
    run(0.1f);
    EXPECT_FALSE(loose);
    EXPECT_EQ(game().moneys.size(), 2u);
    EXPECT_TRUE(game().moneys[0]);
}

TEST_F(RunStack, ABrokenBalanceIsLoggedWithTheFrameAndBothValues) {
    load();
    carry(2);
    // Two cash bills are worth 2, so a score of 5 breaks the balance on purpose.
    game().handScore = 5.0f;
    EXPECT_FALSE(game().CheckHandScore());
    const ts::LogLine& line = ts::Log().pending().back();
    EXPECT_EQ(line.level, ts::LogLevel::Error);
    EXPECT_NE(line.text.find("frame " + std::to_string(ts::Time().frameCount())), std::string::npos);
    EXPECT_NE(line.text.find("expected 2, actual 5"), std::string::npos) << line.text;
    ts::Log().take();  // not a fault of the game
    // Puts the score back to what the two bills are worth, so the balance holds again when the
    // test ends.
    game().handScore = 2.0f;
}

// A row taken at once sends a pulse per bill; each pulse runs from the row's end to the hand,
// a bill every 0.02 s, swelling each bill it passes, and costs no tween per bill.
TEST_F(RunStack, PulsesRunFromTheRowsEndToTheHandAndLeaveEveryBillAtRest) {
    load();
    frame();
    const size_t tweensBefore = ts::Tweens().activeCount();
    constexpr int kBills = 200;
    carry(kBills);
    const size_t n = game().moneys.size();
    std::vector<int> lastSwollen(n, -1);
    std::vector<float> largest(n, 0.0f);
    size_t mostTweens = 0;
    // Five seconds, 300 frames. The last pulse needs 200 * 0.02 + 0.12 = 4.12 s to reach the hand
    // and fade, about 247 frames.
    for (int f = 0; f < 60 * 5; ++f) {
        frame();
        mostTweens = std::max(mostTweens, ts::Tweens().activeCount());
        for (size_t i = 0; i < n; ++i) {
            const float s = game().moneys[i]->transform().localScale().x;
            largest[i] = std::max(largest[i], s);
            if (s > 1.0f) lastSwollen[i] = f;
        }
    }
    EXPECT_LT(mostTweens, tweensBefore + kBills);
    for (size_t i = 0; i < n; ++i) {
        // Pulses that overlap on one bill must not add up: the peak stays at 1.5 however many
        // pass.
        EXPECT_NEAR(largest[i], 1.5f, 0.01f) << "bill " << i;
        EXPECT_FLOAT_EQ(game().moneys[i]->transform().localScale().x, 1.0f) << "bill " << i;
    }
    // Bill i meets the last pulse (n - i) steps after the take, and is back at rest 0.12 s on.
    EXPECT_NEAR(lastSwollen[n - 1], (0.02f + 0.12f) * 60.0f, 3.0f);
    // For bill 0 that is 4.12 * 60 = 247 frames, against about 8 for the outermost. The 3 frames
    // of slack cover stepping in whole frames.
    EXPECT_NEAR(lastSwollen[0], (0.02f * kBills + 0.12f) * 60.0f, 3.0f);
    for (size_t i = 1; i < n; ++i) EXPECT_GE(lastSwollen[i - 1], lastSwollen[i]) << "bill " << i;
}
