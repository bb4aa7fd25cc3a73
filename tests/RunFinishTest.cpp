// The finish: the money column, its rise and multiplier, the best-pile marker, losing
// with no money, the finish ATM and the two finish variants.
#include "TestEngine.h"
#include "RunScene.h"
#include "core/Multiplier.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "world/FinishAnimationABController.h"

using namespace runtest;
using STATE = EX_GameManager::STATE;

namespace {

// The finish line is a trigger at z 8, put in the scene through `extra`, so it has to be set
// before load(). A test that assigns its own `extra` replaces this one and has no finish line,
// which lets it look at a conveyor, an ATM or a step by itself.
struct RunFinish : RunScene {
    RunFinish() {
        extra = [] { thing("finishLine", "Finish", {0.0f, 1.0f, 8.0f}, {10.0f, 3.0f, 0.4f}); };
    }
    // Runs from the first tap to the finish line.
    void runToFinish() {
        // The tap must come before the press, since the level waits for it. ASSERT_TRUE leaves
        // just this helper when the line is not met in 3 s; the calling test goes on to its own
        // checks.
        play();
        press(0.5f);
        ASSERT_TRUE(runUntil([] { return player().finishLine; }, 3.0f));
    }
    // The cast drops the fraction, so a hand score of 5 times 1.1 is a reward of 5, not 5.5. The
    // multiplier is applied to handScore itself, so this gives the final reward once the level is
    // won and the plain hand score before that.
    static int reward() { return static_cast<int>(game().handScore); }
};

// The hand score is income times bills. moneyHs is the column's size worked out from it, and
// pileBills the number of bill objects that stand for it, which stops at 30 in the table. The
// height is 1 + 0.3 * moneyHs: 100 gives 31.
struct PileCase {
    float income;
    int bills;
    int moneyHs;
    size_t pileBills;
    float height;
    float multiply;
    int reward;
};

struct RunPile : RunFinish, ::testing::WithParamInterface<PileCase> {};

}  // namespace

// Follows one finish along its timeline, counted from the line: the pile is sized at once, the
// column stands by 1.7 s, the rise is over by 5.3 s and the level is won by 6.6 s. Each run() adds
// to the one before it, so changing one wait shifts the checks after it.
TEST_P(RunPile, TheColumnLiftsTheCharacterByTheHandScoreAndTheHeightSetsTheMultiplier) {
    const PileCase c = GetParam();
    ts::Prefs().setFloat("IncomeValue", c.income);
    load();
    carry(c.bills);
    runToFinish();
    // The size and the pile are ready as soon as the line is met, before the column is built.
    EXPECT_EQ(game().moneyHs, c.moneyHs);
    EXPECT_EQ(game().moneyAtm.size(), c.pileBills);
    EXPECT_TRUE(logged("MONEY HS = " + std::to_string(c.moneyHs)));

    run(1.7f);  // the column is built 1.6 s after the line
    // This is the game's flag, set when the column is built; runToFinish() waits for the player's
    // flag of the same name, set at the line.
    ASSERT_TRUE(game().finishLine);
    EXPECT_EQ(game().moneyText->text, std::to_string(c.pileBills));
    EXPECT_FALSE(shown("hat")) << "the character's third child hides on the column";
    // The last bill's depth follows moneyHs, not the number of bills. With moneyHs 100 it lies at
    // 0.5 - 30 = -29.5, though the pile has just 30 bills.
    const float lowest = game().moneyAtm.back()->transform().position().y;
    EXPECT_NEAR(lowest, 0.5f - 0.3f * static_cast<float>(c.moneyHs), 1e-3f);
    EXPECT_EQ(player().anim->triggerCount("sit"), 1);

    run(3.6f);  // the rise
    EXPECT_NEAR(player().transform().position().y, c.height, 1e-3f);
    EXPECT_TRUE(shown("finishMultiplyMoneyIndicator"));
    EXPECT_FALSE(shown("ingamemonetindicator"));
    EXPECT_TRUE(shown("playerMultiplierTrigger"));
    // The counter still shows the plain hand score here, 10 * 10 = 100 in the second row, because
    // the multiplier comes after the rise.
    EXPECT_EQ(object("countText").getComponent<ts::TextLabel>()->text,
              EX_GameManager::prettyCurrency(static_cast<int64_t>(c.income * static_cast<float>(c.bills)), "$"));
    // The rig sits on the column's top bill, where the character is.
    EXPECT_NEAR(CameraFollow::Rig()->transform().position().y, c.height - 0.5f, 1e-3f);

    run(1.3f);  // multiplier at +0.5 s, win at +1.2 s
    EXPECT_NEAR(game().multiply, c.multiply, 1e-4f);
    EXPECT_EQ(reward(), c.reward);
    EXPECT_EQ(game().state, STATE::Win);
    EXPECT_TRUE(shown("levelCompletePanel"));
    EXPECT_FALSE(shown("Score"));
    EXPECT_EQ(ts::Prefs().getInt("level", 0), 1);
}

// The multipliers fit 1 + 0.1 for each full 2.5 of height. Height 31 holds 12 steps and gives 2.2,
// so 100 pays 220; height 17.5 is exactly 7 steps and gives 1.7, so 55 pays 93.5, cut to 93.
INSTANTIATE_TEST_SUITE_P(Table, RunPile,
                         ::testing::Values(PileCase{1.0f, 10, 10, 10, 4.0f, 1.1f, 11},
                                           PileCase{10.0f, 10, 100, 30, 31.0f, 2.2f, 220},
                                           PileCase{70.0f, 10, 700, 30, 211.0f, 9.4f, 6580},
                                           PileCase{600.0f, 10, 762, 30, 229.6f, 10.1f, 60600},
                                           // Columns that end exactly on a step boundary count that step.
                                           PileCase{1.0f, 5, 5, 5, 2.5f, 1.1f, 5},
                                           PileCase{1.0f, 55, 55, 30, 17.5f, 1.7f, 93},
                                           PileCase{5.0f, 21, 105, 30, 32.5f, 2.3f, 241}));

// Up to 755 the size is the hand score without its fraction, so 0.5 gives 0. It then stays at 755
// up to 5000 and goes up in fixed jumps, to 762 at 5001 and 832 at 1000001. One manager serves all
// the cases, so UpdateMoneyAtm() has to set moneyHs afresh and not add to the last value.
TEST(RunPileSize, LargeHandScoresGiveTheFixedPileSizes) {
    struct Case { float hand; int moneyHs; };
    const Case cases[] = {{0.5f, 0}, {29, 29}, {754, 754}, {755, 755}, {5000, 755}, {5001, 762}, {25001, 776},
                          {50001, 790}, {100001, 804}, {250001, 818}, {1000001, 832}};
    TestEngine engine;
    ts::GameObject::create("DPManager").addComponent<DPManager>();
    auto& gm = ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
    for (const Case& c : cases) {
        gm.handScore = c.hand;
        gm.UpdateMoneyAtm();
        EXPECT_EQ(gm.moneyHs, c.moneyHs) << c.hand;
    }
}

// Income 10 and 10 bills lift the character to 31, and the marker belongs 0.27 below that, at
// 30.73. A saved 10 is pushed up to it; a saved 40 is already higher and stays.
struct MarkerCase {
    float savedBefore;
    float after;
};

struct RunMarker : RunFinish, ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RunMarker, TheBestPileMarkerIsPushedUpUnderTheCharacterAndNeverDown) {
    const MarkerCase c = GetParam();
    ts::Prefs().setFloat("HighScorePos", c.savedBefore);
    ts::Prefs().setFloat("IncomeValue", 10.0f);
    load();
    EXPECT_FLOAT_EQ(object("HighScore").transform().position().y, c.savedBefore);
    carry(10);
    runToFinish();
    // 5.3 s covers the 1.7 s and 3.6 s that the column needs to be built and to rise, so the
    // marker has stopped moving.
    run(5.3f);
    EXPECT_NEAR(object("HighScore").transform().position().y, c.after, 1e-3f);
    EXPECT_NEAR(ts::Prefs().getFloat("HighScorePos", 0.0f), c.after, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, RunMarker, ::testing::Values(MarkerCase{40.0f, 40.0f}, MarkerCase{10.0f, 30.73f}));

// With no HighScorePos stored, the marker starts far below the track, where even a small column
// passes it.
TEST_F(RunFinish, AFreshInstallPutsTheMarkerAtMinus150) {
    load();
    EXPECT_FLOAT_EQ(object("HighScore").transform().position().y, -150.0f);
}

// Nothing is carried, so the loss must be there in the very frame that meets the line. The 8 s
// afterwards outlast a whole won finish, about 6.6 s, and show that no column or win follows late.
TEST_F(RunFinish, ReachingTheFinishWithNoMoneyLosesAtOnceAndNeverBuildsTheColumn) {
    load();
    runToFinish();
    EXPECT_EQ(game().state, STATE::Lose);
    EXPECT_TRUE(shown("gameOverPanel"));
    EXPECT_EQ(events("level_fail").size(), 1u);
    run(8.0f);
    EXPECT_FALSE(game().finishLine);
    EXPECT_EQ(game().state, STATE::Lose);
    EXPECT_FALSE(shown("levelCompletePanel"));
}

// The first call decides the end. The later Lose() and Win() must change neither the state nor the
// panels, and must not send a second level_complete.
TEST_F(RunFinish, WinAndLoseRunOncePerSceneAndNeverBoth) {
    load();
    game().Win();
    game().Lose();
    game().Win();
    EXPECT_EQ(game().state, STATE::Win);
    EXPECT_EQ(events("level_complete").size(), 1u);
    EXPECT_FALSE(shown("gameOverPanel"));
}

// The level start waiting for its tap is drawn every other frame, the run every frame, and
// the end panel every other frame again once it has come in.
TEST_F(RunFinish, OnlyTheRunAndItsEndAreDrawnAtTheDisplaysRate) {
    // An interval of 2 draws every other frame, 1 draws each frame. After the win it is still 1 at
    // 1.5 s and back to 2 by 2.5 s.
    load();
    frame();
    run(0.5f);
    EXPECT_EQ(ts::Time().renderFrameInterval(), 2) << "the level start";
    play();
    frame();
    EXPECT_EQ(ts::Time().renderFrameInterval(), 1) << "the run";
    game().Win();
    run(1.5f);
    EXPECT_EQ(ts::Time().renderFrameInterval(), 1) << "the panel coming in";
    run(1.0f);
    EXPECT_EQ(ts::Time().renderFrameInterval(), 2) << "the panel standing";
}

// Both cases give moneyHs 0 and so no pile, yet neither is the empty hand that loses: one has a
// hand score of 0.5, the other carries two bills worth 0.
struct NoPileCase {
    float income;
    int bills;
    float reward;
};

struct RunNoPile : RunFinish, ::testing::WithParamInterface<NoPileCase> {};

TEST_P(RunNoPile, MoneyWithoutAPileBillWinsWithTheUnmultipliedHandScore) {
    const NoPileCase c = GetParam();
    ts::Prefs().setFloat("IncomeValue", c.income);
    load();
    carry(c.bills);
    runToFinish();
    // The win waits for the moment the column would have been built, 1.6 s after the line, so the
    // game is still in Play here.
    EXPECT_EQ(game().state, STATE::Play);
    run(1.7f);
    EXPECT_EQ(game().state, STATE::Win);
    EXPECT_FLOAT_EQ(game().handScore, c.reward);
    // multiply stays at 0.9 and must not be applied: the first case pays 0.5, not 0.45.
    EXPECT_FLOAT_EQ(game().multiply, 0.9f);
    EXPECT_TRUE(shown("levelCompletePanel"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunNoPile,
                         ::testing::Values(NoPileCase{0.5f, 1, 0.5f},   // hand score between 0 and 1
                                           NoPileCase{0.0f, 2, 0.0f})); // carried bills worth nothing

// Calls FinishAtm() directly, with no collision. Two bills worth 1 and 12 deposited make 14, and
// taking one bill in shortens the row but leaves the score at 14. The machine's text shows the 12
// deposited earlier, without that bill.
TEST_F(RunFinish, ACarriedBillReachingTheFinishAtmIsTakenInAndKeepsItsValueInTheScore) {
    extra = [] {
        ts::GameObject& machine = atm({0.0f, 1.0f, 3.0f});
        machine.setTag("FinishAtm");
    };
    load();
    carry(2);
    // Kept because the bill leaves `moneys` below; the reference turns false if the object is
    // destroyed, which the last checks rely on.
    ts::Ref<ts::GameObject> outer = game().moneys[1];
    game().atmCollectedMoney = 12.0f;  // as if deposited earlier in the run
    game().handScore += 12.0f;
    game().FinishAtm(*outer, object("atm"));
    EXPECT_EQ(game().moneys.size(), 1u);
    EXPECT_FLOAT_EQ(game().handScore, 14.0f);
    EXPECT_EQ(object("atm").getComponent<HitCheck>()->scoreText->text, "12");
    run(0.6f);
    ASSERT_TRUE(outer) << "deactivated, not destroyed";
    EXPECT_FALSE(outer->activeSelf());
    EXPECT_FLOAT_EQ(outer->transform().localScale().x, 1.0f);
}

struct HandOverCase {
    int variant;
    bool flies;  // to the finish place, turning into cash; else sideways to x = -5
};

struct RunHandOver : RunFinish, ::testing::WithParamInterface<HandOverCase> {};

// The conveyor stands where the row passes it at z 4, with no finish line in the scene. The gem is
// let go from the runner but stays in `moneys`, so the row still counts one bill at the end.
TEST_P(RunHandOver, BillsReachingTheConveyorStopTheRowGrowingAndGoOnToTheFinish) {
    const HandOverCase c = GetParam();
    ts::Prefs().setInt("FinishAnimationAB", c.variant);
    extra = [] {
        thing("conveyer", "Conveyer", {0.0f, 1.0f, 4.0f}, {6.0f, 3.0f, 0.4f});
        bill({0.0f, 1.0f, 30.0f});
        object("PlayerFinishPlace").transform().setPosition({0.0f, 0.5f, 20.0f});
    };
    load();
    ts::GameObject& gem = carry(Kind::Gem);
    play();
    press(0.5f);
    ASSERT_TRUE(runUntil([] { return game().conveyer; }, 2.0f));
    run(0.15f);
    EXPECT_EQ(gem.transform().parent(), nullptr);
    ASSERT_TRUE(runUntil(
        [&] {
            const glm::vec3 p = gem.transform().position();
            return c.flies ? glm::distance(p, glm::vec3(0.0f, 0.5f, 20.0f)) < 1e-3f : p.x <= -5.0f + 1e-3f;
        },
        1.2f));
    run(0.05f);
    // In the flying variant the gem has become cash by now, while the score keeps the 4 it was
    // worth as a gem. The sideways variant leaves its kind alone.
    HitCheck& kind = *gem.getComponent<HitCheck>();
    EXPECT_EQ(kind.gemCheck, !c.flies);
    EXPECT_FLOAT_EQ(game().handScore, 4.0f) << "the hand-over never changes the score";
    run(3.5f);  // past the loose bill at z 30
    EXPECT_EQ(game().moneys.size(), 1u) << "no pickups after the conveyor";
    EXPECT_FALSE(object("bill").getComponent<HitCheck>()->hit);
}

INSTANTIATE_TEST_SUITE_P(Variants, RunHandOver, ::testing::Values(HandOverCase{0, false}, HandOverCase{1, true}));

struct FinishAbCase {
    int variant;
    bool atMarker;
    bool colliderOn;
    bool beltShown;
};

struct RunFinishAb : RunFinish, ::testing::WithParamInterface<FinishAbCase> {};

// Variant 1 takes the marker's place and turn, leaves the collider off and hides the first two
// belt parts. Variants 0 and 2 leave the machine at z 90, with its collider on and the belt shown.
TEST_P(RunFinishAb, TheFinishControllerRegistersTheAtmAndArrangesItForTheVariant) {
    const FinishAbCase c = GetParam();
    ts::Prefs().setInt("FinishAnimationAB", c.variant);
    extra = [] {
        ts::GameObject& finish = ts::GameObject::create("finish");
        auto& ab = finish.addComponent<FinishAnimationABController>();
        ts::GameObject& machine = thing("atmObj", "FinishAtm", {-5.0f, 0.0f, 90.0f});
        // Switched off beforehand, so that finding it on in variants 0 and 2 proves the controller
        // did it.
        machine.getComponent<ts::Collider>()->setEnabled(false);
        ts::GameObject& belt = ts::GameObject::create("conveyer");
        // Three parts, because the controller may hide the first two and must leave the third one
        // visible.
        for (int i = 0; i < 3; ++i)
            ts::GameObject::create("belt" + std::to_string(i), &belt.transform()).addComponent<ts::MeshRenderer>();
        ts::GameObject& marker = ts::GameObject::create("atmAbPos");
        marker.transform().setPosition({0.0f, 0.0f, 98.0f});
        marker.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        // These are filled in after addComponent(), so the controller can use them no earlier than
        // that.
        ab.atmObj = &machine;
        ab.conveyer = &belt;
        ab.atmAbPos = &marker.transform();
    };
    load();
    ts::GameObject& machine = object("atmObj");
    EXPECT_EQ(game().finishAtm.get(), &machine.transform());
    EXPECT_FALSE(shown("atmAbPos"));
    const glm::vec3 p = machine.transform().position();
    EXPECT_NEAR(p.z, c.atMarker ? 98.0f : 90.0f, 1e-4f);
    EXPECT_NEAR(machine.transform().eulerAngles().y, c.atMarker ? 90.0f : 0.0f, 1e-3f);
    EXPECT_EQ(machine.getComponent<ts::Collider>()->enabled(), c.colliderOn);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(object("belt" + std::to_string(i)).getComponent<ts::MeshRenderer>()->enabled(), c.beltShown);
    EXPECT_TRUE(object("belt2").getComponent<ts::MeshRenderer>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Variants, RunFinishAb,
                         ::testing::Values(FinishAbCase{0, false, true, true}, FinishAbCase{1, true, false, false},
                                           FinishAbCase{2, false, true, true}));

struct FlyCase {
    float collected;  // money deposited in the track ATMs
    int bills;        // carried at the finish
    int flying;       // bills that leave the finish ATM
    bool girdi;
};

struct RunFinishFly : RunFinish, ::testing::WithParamInterface<FlyCase> {};

// The number of flying bills comes from the money deposited in ATMs, cut to a whole number and
// capped at 15, not from the bills carried. 7.5 deposited and 10 carried make a pile of 17, of
// which 7 fly.
TEST_P(RunFinishFly, InTheFlyingVariantUpTo15BillsLeaveTheAtmOneAfterAnotherWithinASecond) {
    const FlyCase c = GetParam();
    ts::Prefs().setInt("FinishAnimationAB", 1);
    load();
    game().atmCollectedMoney = c.collected;  // as if deposited earlier in the run
    // Set before carry(), which adds the carried bills' worth on top.
    game().handScore = c.collected;
    carry(c.bills);
    runToFinish();
    EXPECT_EQ(game().finishAtmAnimLimit, std::min(15, static_cast<int>(c.collected)));
    EXPECT_EQ(logged("girdi"), c.girdi);
    // Long enough for the last bill to arrive, but short of the 1.6 s at which the column is built
    // and the pile bills get their places in it.
    run(1.5f);
    const glm::vec3 place = game().playerFinishPlace->position();
    int flew = 0;
    // Each comparison adds 1 for a bill that has reached the finish place and 0 for the others.
    for (const auto& b : game().moneyAtm) flew += glm::distance(b->transform().position(), place) < 1e-3f;
    EXPECT_EQ(flew, c.flying);
    EXPECT_EQ(game().finishAtmAnimCounter, c.flying);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunFinishFly,
                         ::testing::Values(FlyCase{7.5f, 10, 7, true},     // 7 of the 17 pile bills
                                           FlyCase{40.0f, 10, 15, false},  // capped at 15
                                           FlyCase{12.0f, 0, 12, true}));

// No variant is stored, so this runs the default one. The check comes at 1 s, before the column is
// built and moves the bills up from y -50.
TEST_F(RunFinish, ThePlainVariantLeavesThePileBillsWhereTheTemplatePutsThem) {
    load();
    carry(5);
    runToFinish();
    run(1.0f);
    for (const auto& b : game().moneyAtm) EXPECT_FLOAT_EQ(b->transform().position().y, -50.0f);
    EXPECT_FALSE(game().startFinishAnimDoOnce);
}

// The step's collider is 12 long in z and covers the runner's start, so it is hit without a run.
// The parent's z then goes 0, +2 on leaving, and -5 when reached with the column rising, ending at
// -3.
TEST_F(RunFinish, MultiplierStepsLightWhenReachedAndMoveTheirParentBackAndForth) {
    extra = [] {
        ts::GameObject& column = ts::GameObject::create("stepParent");
        column.transform().setPosition({0.0f, 1.0f, 0.0f});
        ts::GameObject& step = thing("step", "Multiplier", {0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 12.0f});
        step.transform().setParent(&column.transform(), true);
        step.addComponent<ts::MeshRenderer>().material().color = {0.0f, 1.0f, 0.0f, 1.0f};
        step.addComponent<::Multiplier>();
    };
    load();
    ts::GameObject& step = object("step");
    ::Multiplier& m = *step.getComponent<::Multiplier>();
    ts::Transform& parent = object("stepParent").transform();
    run(0.05f);
    EXPECT_TRUE(m.hit);
    EXPECT_EQ(step.getComponent<ts::MeshRenderer>()->material().color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(parent.position().z, 0.0f) << "no push before the column";

    // The character leaves the step: its parent comes forward by 2.
    player().transform().setPosition({0.0f, 10.0f, 0.0f});
    run(0.3f);
    EXPECT_NEAR(parent.position().z, 2.0f, 1e-4f);

    // A fresh step reached while the column rises moves its parent back by 5.
    m.hit = false;
    game().finishLine = true;
    player().transform().setPosition({0.0f, 1.0f, 2.0f});
    run(0.3f);
    EXPECT_TRUE(m.hit);
    EXPECT_NEAR(parent.position().z, -3.0f, 1e-4f);
    game().finishLine = false;
}

// The step must read its colour from the material before turning it grey; otherwise mainColor
// would hold the grey and the step could not light up in its own colour.
TEST_F(RunFinish, AStepStartsGreyWithItsOwnColourKept) {
    extra = [] {
        ts::GameObject& step = ts::GameObject::create("step");
        step.addComponent<ts::MeshRenderer>().material().color = {1.0f, 0.0f, 0.0f, 1.0f};
        step.addComponent<::Multiplier>();
    };
    load();
    ::Multiplier& m = *object("step").getComponent<::Multiplier>();
    EXPECT_EQ(m.mainColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(object("step").getComponent<ts::MeshRenderer>()->material().color, m.greyColor);
}
