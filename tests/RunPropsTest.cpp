// Moving props and the small level behaviours: traps and their phases, conveyors, the
// hand hint and the stage indicators.
#include "RunScene.h"
#include "core/StageUIManager.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "world/ConveyerBelt.h"
#include "world/ConveyerMaterialAnim.h"
#include "world/Hand.h"
#include "world/Traps.h"

using namespace runtest;

namespace {

// Builders for a single trap per scene. trap() is called from extra, while the scene is being
// built, and z() finds the object again by its name, so a test needs no reference that outlives
// the build.
struct RunProps : RunScene {
    // The phases are filled in before the first frame runs. The red colour matters to the explode
    // test, which expects the burst to take it over.
    static Traps& trap(std::vector<Phase> phases, float startDelay = 0.0f) {
        ts::GameObject& go = ts::GameObject::create("trap");
        go.addComponent<ts::MeshRenderer>().material().color = {0.9f, 0.1f, 0.1f, 1.0f};
        auto& t = go.addComponent<Traps>();
        t.Phases = std::move(phases);
        t.startDelay = startDelay;
        return t;
    }
    // The vector is an offset from where the phase begins, not a target position. The delay is a
    // hold after the move, before the next phase.
    static Phase move(glm::vec3 by, float time, float delay = 0.0f) {
        Phase p;
        p.mode = ::mode::move;
        p.vector = by;
        p.time = time;
        p.delay = delay;
        return p;
    }
    static float z() { return object("trap").transform().position().z; }
};

}  // namespace

// Each half takes 0.5 s and gets up to 1 s. Three rounds show that the list starts over after its
// last phase and that the return ends at the starting point.
TEST_F(RunProps, TwoOppositeMovesGoForwardAndBackForever) {
    extra = [] { trap({move({0, 0, 5}, 0.5f), move({0, 0, -5}, 0.5f)}); };
    load();
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(runUntil([] { return z() > 5.0f - 1e-4f; }, 1.0f)) << cycle;
        ASSERT_TRUE(runUntil([] { return z() < 1e-4f; }, 1.0f)) << cycle;
    }
}

TEST_F(RunProps, OnePhaseRepeatsAndDriftsByItsOffsetEachCycle) {
    extra = [] { trap({move({0, 0, 5}, 0.5f)}); };
    load();
    run(2.1f);  // four whole cycles and part of the fifth
    EXPECT_GE(z(), 20.0f - 1e-4f);
    EXPECT_LE(z(), 25.0f);
    EXPECT_EQ(object("trap").getComponent<Traps>()->phaseCount, 1);
}

// The timeline is: start delay to 0.5 s, move to 1.0 s, hold to 2.0 s, move back to 2.5 s. The
// checks fall at 0.45, 1.05 and 1.95 s, and the last wait runs to about 2.65 s.
TEST_F(RunProps, TheStartDelayAndEachHoldKeepTheObjectStill) {
    extra = [] { trap({move({0, 0, 5}, 0.5f, 1.0f), move({0, 0, -5}, 0.5f)}, 0.5f); };
    load();
    run(0.45f);
    EXPECT_FLOAT_EQ(z(), 0.0f);
    run(0.6f);  // the first move ends at 1.0 s
    EXPECT_NEAR(z(), 5.0f, 1e-4f);
    run(0.9f);  // held until 2.0 s
    EXPECT_NEAR(z(), 5.0f, 1e-4f);
    EXPECT_TRUE(runUntil([] { return z() < 1e-4f; }, 0.7f));  // back half a second later
}

TEST_F(RunProps, ARotatePhaseTurnsAboutTheWorldAxes) {
    Phase turn;
    turn.mode = ::mode::rotate;
    turn.vector = {0.0f, 90.0f, 0.0f};
    turn.time = 0.5f;
    // The long hold keeps a second quarter turn from starting before the angle is read at 0.6 s.
    turn.delay = 10.0f;
    extra = [turn] { trap({turn}); };
    load();
    run(0.6f);
    EXPECT_NEAR(object("trap").transform().eulerAngles().y, 90.0f, 0.05f);
}

// The trap moves to z 5, bursts at 0.5 s and is switched off. The third phase must not run, or the
// trap would end at z 10.
TEST_F(RunProps, AnExplodePhaseBurstsTheObstacleAndEndsItsCycle) {
    Phase burst;
    burst.mode = ::mode::explode;
    extra = [burst] { trap({move({0, 0, 5}, 0.5f), burst, move({0, 0, 5}, 0.5f)}); };
    load();
    run(0.7f);
    ts::GameObject& trapObject = object("trap");
    EXPECT_FALSE(trapObject.activeSelf());
    // The burst is an object of its own, so it stays visible although the trap is inactive. It
    // appears where the trap stood and is gone again by the end of the test.
    ts::GameObject& fx = object("trap burst");
    EXPECT_NEAR(fx.transform().position().z, 5.0f, 1e-4f);
    EXPECT_GT(fx.getComponent<ts::ParticleSystem>()->emittedTotal(), 0);
    EXPECT_EQ(fx.getComponent<ts::ParticleSystem>()->color, glm::vec4(0.9f, 0.1f, 0.1f, 1.0f));
    run(2.0f);
    // The inactive trap can still be read through the reference taken earlier; 2.7 s would have
    // been ample for the last move.
    EXPECT_NEAR(trapObject.transform().position().z, 5.0f, 1e-4f);
    EXPECT_EQ(ts::Scenes().findByName("trap burst"), nullptr);
}

// An empty phase list is valid: there is nothing to step through, and the object keeps its place.
TEST_F(RunProps, TrapsWithNoPhasesStayPut) {
    extra = [] { trap({}); };
    load();
    run(0.5f);
    EXPECT_FLOAT_EQ(z(), 0.0f);
}

// Three cases in one scene: a belt that scrolls along x, a side that scrolls the second of its two
// materials along y, and a renderer with one material, where the same component has nothing to
// scroll.
TEST_F(RunProps, ConveyorsScrollTheirTexturesAtTheirOwnRates) {
    extra = [] {
        ts::GameObject& belt = ts::GameObject::create("belt");
        belt.addComponent<ts::MeshRenderer>().material().textureOffset = {0.25f, 0.5f};
        belt.addComponent<ConveyerBelt>();
        ts::GameObject& side = ts::GameObject::create("side");
        side.addComponent<ts::MeshRenderer>().materials.resize(2);
        side.addComponent<ConveyerMaterialAnim>().dir = -2;
        ts::GameObject& plain = ts::GameObject::create("plain");
        plain.addComponent<ts::MeshRenderer>();
        plain.addComponent<ConveyerMaterialAnim>();
    };
    load();
    run(1.0f - 1.0f / 60.0f);  // one second of frames since the start
    const ts::Material& belt = object("belt").getComponent<ts::MeshRenderer>()->material();
    // The belt loses 1 per second from its own starting offset, 0.25 - 1 = -0.75, and leaves y
    // alone.
    EXPECT_NEAR(belt.textureOffset.x, 0.25f - 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(belt.textureOffset.y, 0.5f);
    const auto& side = object("side").getComponent<ts::MeshRenderer>()->materials;
    // The rate is 1.5 times dir, so a dir of -2 gives -3 after one second. The first material
    // stays as it was.
    EXPECT_NEAR(side[1].textureOffset.y, -3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(side[0].textureOffset.y, 0.0f);
    EXPECT_FLOAT_EQ(object("plain").getComponent<ts::MeshRenderer>()->material().textureOffset.y, 0.0f);
}

// The sign is opposite to what the flag may suggest: right slides towards -x, and the other side
// towards +x.
struct HandCase {
    bool right;
    float outward;  // local x after the first slide
};

struct RunHand : RunProps, ::testing::WithParamInterface<HandCase> {};

// A duration of 1 gives half a second for the slide out, and the whole cycle lasts 2 s. The checks
// fall at 0.52 s (out, first trigger), 2.02 s (back) and 2.52 s (out again, second trigger).
TEST_P(RunHand, TheHandSlidesOutPlaysItsTriggerAndComesBackEachCycle) {
    const HandCase c = GetParam();
    extra = [c] {
        ts::GameObject& go = ts::GameObject::create("hand");
        go.addComponent<ts::Animator>();
        auto& h = go.addComponent<Hand>();
        h.duration = 1.0f;
        h.range = 2.0f;
        h.right = c.right;
    };
    load();
    ts::GameObject& hand = object("hand");
    auto* anim = hand.getComponent<ts::Animator>();
    run(0.52f);
    EXPECT_NEAR(hand.transform().localPosition().x, c.outward, 1e-4f);
    EXPECT_EQ(anim->triggerCount("hand"), 1);
    run(1.5f);  // back by 2.0 s, the next cycle starts
    // The next slide has already begun 0.02 s earlier, so the hand may be slightly off 0; the wide
    // tolerance allows for that.
    EXPECT_NEAR(hand.transform().localPosition().x, 0.0f, 0.25f);
    run(0.5f);
    EXPECT_NEAR(hand.transform().localPosition().x, c.outward, 1e-4f);
    EXPECT_EQ(anim->triggerCount("hand"), 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, RunHand, ::testing::Values(HandCase{true, -2.0f}, HandCase{false, 2.0f}));

// Adds a stage row to the run scene. The indicator prefab is a member because the row keeps a
// pointer to it, so it has to exist while indicators are being made.
struct RunStages : RunProps {
    // The x of 5 is not 0, so a test can see that spacing is added to the prefab's own position.
    // The label must be child 0, where the tests look for the stage number.
    ts::Prefab indicator{"indicator", [](ts::Transform* parent) -> ts::GameObject& {
                             ts::GameObject& go = ts::GameObject::create("indicator", parent);
                             go.addComponent<ts::UiRect>().anchoredPosition = {5.0f, 0.0f};
                             go.addComponent<ts::Image>();
                             ts::GameObject::create("label", &go.transform()).addComponent<ts::TextLabel>();
                             return go;
                         }};
    // The extra objects are made after the standard ones, so the game manager already exists and
    // can be given its stage count. The row is built by the explicit call after load().
    void buildRow(int stages) {
        extra = [this, stages] {
            ts::GameObject& row = ts::GameObject::create("StageUIManager");
            row.addComponent<ts::UiRect>().anchoredPosition = {100.0f, 0.0f};
            auto& s = row.addComponent<StageUIManager>();
            s.stageIndicatorPrefab = &indicator;
            s.completedSprite = "done";
            s.currentSprite = "now";
            object("EX_GameManager").getComponent<EX_GameManager>()->stageCount = stages;
        };
        load();
        StageUIManager::Instance()->StartStageUIManager();
    }
    static std::vector<std::string> looks() {
        std::vector<std::string> out;
        for (const auto& ind : StageUIManager::Instance()->stageInds) out.push_back(ind->getComponent<ts::Image>()->sprite);
        return out;
    }
    static float rowX() { return object("StageUIManager").getComponent<ts::UiRect>()->anchoredPosition.x; }
};

// Neighbours stand 30 apart, at 5, 35 and 65. To centre them the row moves left by half its span,
// (3 - 1) x 30 / 2 = 30, from 100 to 70.
TEST_F(RunStages, ThreeStagesLineUpCentredAndTheLastStageEndWinsTheLevel) {
    buildRow(3);
    auto& inds = StageUIManager::Instance()->stageInds;
    ASSERT_EQ(inds.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(inds[i]->getComponent<ts::UiRect>()->anchoredPosition.x, 5.0f + 30.0f * i);
        EXPECT_EQ(inds[i]->transform().child(0).gameObject().getComponent<ts::TextLabel>()->text, std::to_string(i + 1));
        EXPECT_EQ(inds[i]->transform().parent(), &object("StageUIManager").transform());
    }
    EXPECT_FLOAT_EQ(rowX(), 70.0f);
    EXPECT_EQ(looks(), (std::vector<std::string>{"now", "", ""}));
    // NextStage() is called directly, without play(), so the state stays Pause until the third
    // call completes the last stage and turns it to Win.
    game().NextStage();
    EXPECT_EQ(looks(), (std::vector<std::string>{"done", "now", ""}));
    game().NextStage();
    EXPECT_EQ(looks(), (std::vector<std::string>{"done", "done", "now"}));
    EXPECT_EQ(game().state, EX_GameManager::STATE::Pause);
    game().NextStage();
    EXPECT_EQ(looks(), (std::vector<std::string>{"done", "done", "done"}));
    EXPECT_EQ(game().state, EX_GameManager::STATE::Win);
}

// The smallest row: (1 - 1) x 30 / 2 = 0, so nothing shifts, and the first stage end is also the
// last.
TEST_F(RunStages, ASingleStageIsNotShiftedAndItsEndWins) {
    buildRow(1);
    EXPECT_FLOAT_EQ(rowX(), 100.0f);
    EXPECT_EQ(looks(), std::vector<std::string>{"now"});
    game().NextStage();
    EXPECT_EQ(looks(), std::vector<std::string>{"done"});
    EXPECT_EQ(game().state, EX_GameManager::STATE::Win);
}

// With a count of 0 no indicator is made and the row keeps its position, even though the start
// call still runs.
TEST_F(RunStages, ALevelWithoutStagesShowsNoRow) {
    buildRow(0);
    EXPECT_TRUE(StageUIManager::Instance()->stageInds.empty());
    EXPECT_FLOAT_EQ(rowX(), 100.0f);
}
