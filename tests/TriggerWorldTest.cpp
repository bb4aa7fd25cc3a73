#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

#include "TestEngine.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/TriggerWorld.h"

using namespace ts;

namespace {

using Events = std::vector<std::string>;

// Writes "self+other" on enter and "self-other" on leave.
struct Recorder : Behaviour {
    Events* log;
    explicit Recorder(Events* l) : log(l) {}
    void onTriggerEnter(Collider& c) override { log->push_back(gameObject().name() + "+" + c.gameObject().name()); }
    void onTriggerLeave(Collider& c) override { log->push_back(gameObject().name() + "-" + c.gameObject().name()); }
};

// Runs `act(self, other)` on every enter.
struct OnEnter : Behaviour {
    std::function<void(Behaviour&, Collider&)> act;
    explicit OnEnter(std::function<void(Behaviour&, Collider&)> a) : act(std::move(a)) {}
    void onTriggerEnter(Collider& c) override { act(*this, c); }
};

// Which side of a pair hears first depends on id slots, so most checks sort.
Events sorted(Events e) {
    std::sort(e.begin(), e.end());
    return e;
}

// Designated initialisers must name these members in declaration order, so moving one breaks the
// calls below. With the defaults a box is a plain unit cube at the origin that reaches 0.5 each
// way, so two of them overlap while their centres are less than 1 apart on every axis.
struct BoxDef {
    glm::vec3 position{0.0f};
    bool trigger = false;
    bool body = false;
    glm::vec3 size{1.0f};
    Transform* parent = nullptr;
};

// A fresh engine with an event log and a box maker.
struct TestWorld {
    TestEngine engine;
    Events events;

    GameObject& box(const std::string& name, const BoxDef& d = {}) {
        GameObject& go = GameObject::create(name, d.parent);
        if (d.parent)
            go.transform().setLocalPosition(d.position);
        else
            go.transform().setPosition(d.position);
        go.addComponent<Recorder>(&events);
        auto& c = go.addComponent<Collider>();
        c.setTrigger(d.trigger);
        c.setSize(d.size);
        if (d.body) go.addComponent<Rigidbody>();
        return go;
    }
    // One frame that holds exactly one physics step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(GameTime::kFixedStep);
    }
    TriggerWorld& world() { return Physics(); }
    // The events so far, sorted, and a clean log.
    Events take() {
        Events e = sorted(events);
        events.clear();
        return e;
    }
};

}  // namespace

TEST(TriggerWorld, EntersOnceStaysSilentWhileOverlappingAndLeavesWhenApart) {
    TestWorld w;
    GameObject& bill = w.box("bill", {.trigger = true, .body = true});
    w.box("gate", {.position = {0, 0, 3}});
    bill.getComponent<Rigidbody>()->setVelocity({0, 0, 5});  // 0.1 per step; overlaps while 2 < z < 4

    w.step(15);
    EXPECT_EQ(w.take(), Events{});
    w.step(15);  // z = 3: well inside
    EXPECT_EQ(w.take(), (Events{"bill+gate", "gate+bill"}));
    EXPECT_EQ(w.world().overlapCount(), 1u);
    w.step(50);  // z = 8
    EXPECT_EQ(w.take(), (Events{"bill-gate", "gate-bill"}));
    EXPECT_EQ(w.world().overlapCount(), 0u);
}

TEST(TriggerWorld, PairNeedsATriggerAndARigidBodyOnDifferentBodies) {
    struct Case {
        const char* what;
        // bUnderA makes b a child of a. Without a body of its own b then belongs to a's body, so
        // the pair is refused; with its own body it pairs like a stranger.
        bool aTrigger, aBody, bTrigger, bBody, bUnderA;
        bool enters;
    };
    const Case cases[] = {
        {"trigger with body vs plain box", true, true, false, false, false, true},
        {"static trigger vs plain body", true, false, false, true, false, true},
        {"two triggers with bodies", true, true, true, true, false, true},
        {"trigger vs plain, no body", true, false, false, false, false, false},
        {"two triggers, no body", true, false, true, false, false, false},
        {"two plain bodies", false, true, false, true, false, false},
        {"trigger on a child of its own body", true, true, false, false, true, false},
        {"child with a body of its own", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& a = w.box("a", {.trigger = c.aTrigger, .body = c.aBody});
        // a stands at the origin, so this offset gives b the same world place whether it is read
        // as local or world, and the boxes share half a unit on x and z in each row.
        w.box("b", {.position = {0.5f, 0, 0.5f},
                    .trigger = c.bTrigger,
                    .body = c.bBody,
                    .parent = c.bUnderA ? &a.transform() : nullptr});
        w.step();
        EXPECT_EQ(w.take(), c.enters ? (Events{"a+b", "b+a"}) : Events{});
    }
}

TEST(TriggerWorld, BoxesThatOnlyTouchDoNotOverlap) {
    TestWorld w;
    // Spans -0.5 to 0.5 on each axis. The box at z = 1 starts at 0.5, an equal face, and equality
    // must not count as overlap. The others carry neither trigger nor body, so they cannot pair
    // among themselves.
    w.box("bill", {.trigger = true, .body = true});
    w.box("z", {.position = {0, 0, 1}});
    w.box("x", {.position = {1, 0, 0}});
    w.box("y", {.position = {0, -1, 0}});
    w.box("flat", {.position = {0, 0, -0.5f}, .size = {1, 1, 0}});  // a plane on the bill's face
    w.step();
    EXPECT_EQ(w.take(), Events{});
    EXPECT_EQ(w.world().overlapCount(), 0u);
}

TEST(TriggerWorld, BoxWithNonFinitePositionTouchesNothingAndSpoilsNoOtherPair) {
    // Enough boxes at once for the full sort, which a NaN key would throw into disorder.
    TestWorld w;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Both strays are triggers with bodies, so their position alone keeps them out of pairs: a
    // comparison with NaN is false, and infinity is never below a finite edge.
    w.box("lost", {.position = {0, 0, nan}, .trigger = true, .body = true});
    w.box("far", {.position = {inf, 0, 0}, .trigger = true, .body = true});
    for (int i = 0; i < 40; ++i) {
        // Bills run from z = 80 down to 2, so they are created in reverse order. Neighbours are 2
        // apart: for the bill at 2, the gate spans 2 to 3 and the next bill starts at 3.5, so each
        // gate meets its own bill and the expected count is 40.
        w.box("bill" + std::to_string(i), {.position = {0, 0, 2.0f * (40 - i)}, .trigger = true, .body = true});
        w.box("gate" + std::to_string(i), {.position = {0.5f, 0, 2.0f * (40 - i) + 0.5f}});
    }
    w.step();
    EXPECT_EQ(w.world().overlapCount(), 40u);
}

TEST(TriggerWorld, SwitchedOffColliderLeavesSilentlyAndEntersAgainWhenBack) {
    struct Way {
        const char* what;
        std::function<void(GameObject& bill, bool on)> set;
    };
    const Way ways[] = {
        {"collider disabled", [](GameObject& g, bool on) { g.getComponent<Collider>()->setEnabled(on); }},
        {"object deactivated", [](GameObject& g, bool on) { g.setActive(on); }},
        {"parent deactivated", [](GameObject& g, bool on) { g.transform().parent()->gameObject().setActive(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        TestWorld w;
        GameObject& hand = GameObject::create("hand");
        GameObject& bill = w.box("bill", {.trigger = true, .body = true, .parent = &hand.transform()});
        w.box("gate");
        w.step();
        ASSERT_EQ(w.take(), (Events{"bill+gate", "gate+bill"}));

        way.set(bill, false);
        w.step(3);
        EXPECT_EQ(w.take(), Events{}) << "no leave for a switched-off collider";
        EXPECT_EQ(w.world().overlapCount(), 0u);
        way.set(bill, true);
        w.step();
        // Nothing moved meanwhile: the enter comes because the pair was forgotten on switch-off,
        // not because the boxes parted.
        EXPECT_EQ(w.take(), (Events{"bill+gate", "gate+bill"}));
    }
}

TEST(TriggerWorld, DestroyedColliderLeavesSilentlyAndItsRecycledSlotEntersAfresh) {
    TestWorld w;
    GameObject& bill = w.box("bill", {.trigger = true, .body = true});
    w.box("gate");
    w.step();
    ASSERT_EQ(w.take().size(), 2u);

    const uint32_t oldSlot = bill.getComponent<Collider>()->id().slot;
    Scenes().destroy(bill);
    w.step();
    EXPECT_EQ(w.take(), Events{});
    // Made right after the sweep, the replacement gets the old collider's slot back.
    GameObject& again = w.box("again", {.trigger = true, .body = true});
    // Without the reused slot the next check would pass for a plain new box. With it, a pair
    // remembered by slot alone would look old and swallow the enter.
    ASSERT_EQ(again.getComponent<Collider>()->id().slot, oldSlot) << "the case this test is about";
    w.step();
    EXPECT_EQ(w.take(), (Events{"again+gate", "gate+again"}));
    EXPECT_EQ(w.world().colliderCount(), 2u);
}

TEST(TriggerWorld, DestroyingFromAnEnterCallbackIsSafe) {
    struct Case {
        const char* what;
        // self picks the victim: the eater or the box it met. immediate picks removal inside the
        // callback or at the end of the frame. The checks are the same for both, so a doomed
        // object must fall silent at once, before it is gone.
        bool self, immediate;
    };
    const Case cases[] = {
        {"other at once", false, true},
        {"other at end of frame", false, false},
        {"self at once", true, true},
        {"self at end of frame", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        // The eater hears first among its own behaviours, then destroys.
        w.box("eater", {.trigger = true, .body = true}).addComponent<OnEnter>([&c](Behaviour& self, Collider& other) {
            GameObject& victim = c.self ? self.gameObject() : other.gameObject();
            if (c.immediate)
                Scenes().destroyImmediate(victim);
            else
                Scenes().destroy(victim);
        });
        w.box("b1");
        w.box("b2");
        w.step(4);

        // Nothing is heard from or about a side after its destruction, and no leave follows.
        const Events& log = w.events;
        auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
        const auto end = std::ssize(log);
        if (c.self) {
            ASSERT_NE(end, 0);
            EXPECT_EQ(log.back().rfind("eater+", 0), 0u) << log.back();
            // The eater touches two boxes but is destroyed by its first enter, so the second one
            // must not reach it.
            EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& e) { return e.rfind("eater", 0) == 0; }), 1);
        } else {
            for (const std::string b : {"b1", "b2"}) {
                ASSERT_LT(at("eater+" + b), end) << b;
                // The bill may have heard first, never after it was eaten.
                if (at(b + "+eater") < end) {
                    EXPECT_LT(at(b + "+eater"), at("eater+" + b));
                }
            }
        }
        for (const std::string& e : log) EXPECT_EQ(e.find('-'), std::string::npos) << e;
        EXPECT_EQ(w.world().overlapCount(), 0u);
        EXPECT_EQ(w.world().colliderCount(), c.self ? 2u : 1u);
    }
}

TEST(TriggerWorld, CallbackSwitchingOffAColliderStopsItsRemainingEvents) {
    // Two characters inside one ATM; whichever hears first knocks it down and switches
    // its collider off, as the run does. Nobody may hear of the ATM after that.
    TestWorld w;
    auto knockDown = [](Behaviour&, Collider& other) { other.setEnabled(false); };
    // c1 spans x from -1.2 to -0.2 and c2 from 0.2 to 1.2: both reach into the ATM's -0.5 to 0.5
    // but not into each other, so the ATM is in both pairs of the step.
    w.box("c1", {.position = {-0.7f, 0, 0}, .trigger = true, .body = true}).addComponent<OnEnter>(knockDown);
    w.box("atm");
    w.box("c2", {.position = {0.7f, 0, 0}, .trigger = true, .body = true}).addComponent<OnEnter>(knockDown);
    w.step();
    Events& log = w.events;
    ASSERT_FALSE(log.empty());
    const std::string last = log.back();
    EXPECT_TRUE(last == "c1+atm" || last == "c2+atm") << last;
    // Before it, at most the ATM's own half of that same pair.
    log.pop_back();
    EXPECT_LE(log.size(), 1u);
    if (!log.empty()) {
        EXPECT_EQ(log[0], "atm+" + last.substr(0, 2));
    }
}

TEST(TriggerWorld, ChildColliderFollowsItsMovingParent) {
    // A carried bill rides one slot ahead of a hand moved by code; the gate waits at z = 10.
    TestWorld w;
    GameObject& hand = GameObject::create("hand");
    w.box("bill", {.position = {0, 0, 1}, .trigger = true, .body = true, .parent = &hand.transform()});
    w.box("gate", {.position = {0, 0, 10}});
    float enteredAt = -1;
    for (int i = 1; i <= 60 && enteredAt < 0; ++i) {
        // Set before the step, so the step must read the bill's place through its parent. At step
        // 40 the hand is at 8 and the boxes just touch; at step 41 it is at 8.2 and they overlap.
        // An enter one step late would read 8.4 and fail.
        hand.transform().setPosition({0, 0, 0.2f * i});
        w.step();
        if (!w.events.empty()) enteredAt = hand.transform().position().z;
    }
    // The bill (hand z + 1) first overlaps the gate once it passes z = 9.
    EXPECT_GT(enteredAt, 8.0f);
    EXPECT_LT(enteredAt, 8.3f);
}

TEST(TriggerWorld, RotatedAndScaledBoxesUseTheirWorldBounds) {
    struct Case {
        const char* what;
        float yaw;
        glm::vec3 scale, center, probe;
        bool overlaps;
    };
    // A plank 4 wide (x), 1 deep (z); the probe is a unit trigger cube.
    const Case cases[] = {
        {"plain plank misses ahead", 0, {1, 1, 1}, {0, 0, 0}, {0, 0, 1.5f}, false},
        {"turned plank reaches ahead", 90, {1, 1, 1}, {0, 0, 0}, {0, 0, 1.5f}, true},
        {"turned plank is narrow", 90, {1, 1, 1}, {0, 0, 0}, {1.5f, 0, 0}, false},
        {"deep scale reaches ahead", 0, {1, 1, 4}, {0, 0, 0}, {0, 0, 1.5f}, true},
        {"45 degrees, inside the corner bound", 45, {1, 1, 1}, {0, 0, 0}, {0, 0, 2.2f}, true},
        {"45 degrees, past it", 45, {1, 1, 1}, {0, 0, 0}, {0, 0, 2.4f}, false},
        {"centre offset turns with the box", 90, {1, 1, 1}, {1, 0, 0}, {0, 0, -3.2f}, true},
        {"centre offset scales with the box", 0, {2, 1, 1}, {1, 0, 0}, {6.4f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& plank = w.box("plank", {.size = {4, 1, 1}});
        plank.transform().setEulerAngles({0, c.yaw, 0});
        plank.transform().setLocalScale(c.scale);
        plank.getComponent<Collider>()->setCenter(c.center);
        w.box("probe", {.position = c.probe, .trigger = true, .body = true});
        w.step();
        EXPECT_EQ(w.world().overlapCount(), c.overlaps ? 1u : 0u);
    }
}

TEST(TriggerWorld, BodiesMoveByVelocityEachFixedStep) {
    struct Case {
        const char* what;
        bool kinematic, enabled, active, turnedParent;
        glm::vec3 moved;
    };
    const glm::vec3 v{3, 0, 7};
    const Case cases[] = {
        {"free body", false, true, true, false, v},
        {"velocity is in world space under a turned parent", false, true, true, true, v},
        {"kinematic body stays", true, true, true, false, {0, 0, 0}},
        {"disabled body stays", false, false, true, false, {0, 0, 0}},
        {"inactive object stays", false, true, false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& parent = GameObject::create("parent");
        parent.transform().setPosition({1, 2, 3});
        if (c.turnedParent) parent.transform().setEulerAngles({0, 90, 0});
        GameObject& go = GameObject::create("body", &parent.transform());
        auto& rb = go.addComponent<Rigidbody>();
        rb.setVelocity(v);
        rb.setKinematic(c.kinematic);
        rb.setEnabled(c.enabled);
        go.setActive(c.active);
        const glm::vec3 start = go.transform().position();
        for (int i = 0; i < 60; ++i) w.engine.frame(1.0f / 60);  // one second: 50 fixed steps
        const glm::vec3 moved = go.transform().position() - start;
        EXPECT_NEAR(moved.x, c.moved.x, 1e-4);
        EXPECT_NEAR(moved.y, c.moved.y, 1e-4);
        EXPECT_NEAR(moved.z, c.moved.z, 1e-4);
    }
}

TEST(TriggerWorld, SceneReloadDropsEveryBillSilentlyAndTheNewOnesEnter) {
    TestWorld w;
    int build = 0;
    Scenes().registerScene(0, "track", [&] {
        ++build;
        for (int i = 99; i >= 0; --i)  // far end first: the load must sort them
            w.box("bill" + std::to_string(i), {.position = {0, 0, 0.5f * i + 0.1f * build}});
    });
    // 60 long around z = 25, it covers -5 to 55 and so all bills, which lie between 0.1 and 49.7.
    // The bills have neither trigger nor body, so the 100 pairs are all with the character.
    GameObject& character =
        w.box("character", {.position = {0, 0, 25}, .trigger = true, .body = true, .size = {1, 1, 60}});
    character.keepAcrossLoads();
    Scenes().loadSceneNow(0);
    w.step();
    EXPECT_EQ(w.world().overlapCount(), 100u);

    Scenes().loadScene(0);
    w.step();  // the load happens at the end of this frame
    // Clears the enters of the first set before the next step has seen the reload. What the log
    // then holds is the new set's 100 pairs at two entries each, and a leave for an old bill would
    // show as a '-'.
    w.events.clear();
    w.step();
    EXPECT_EQ(build, 2);
    EXPECT_EQ(w.world().colliderCount(), 101u);
    EXPECT_EQ(w.world().overlapCount(), 100u);
    EXPECT_EQ(w.events.size(), 200u);
    for (const std::string& e : w.events) EXPECT_EQ(e.find('-'), std::string::npos) << e;
}

TEST(TriggerWorld, SweepFindsTheSamePairsAsCheckingEveryPair) {
    // Random colliders that move, switch off, die and appear; each step the pair count
    // must match a check of every pair under the same rules.
    TestWorld w;
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    std::vector<Ref<GameObject>> objects;
    auto spawn = [&] {
        GameObject& go = w.box("o", {.position = {uniform(-2, 2), uniform(0, 1), uniform(0, 60)},
                                     .trigger = chance(0.5f),
                                     .body = chance(0.5f),
                                     .size = {uniform(0.2f, 2), uniform(0.2f, 2), uniform(0.2f, 3)}});
        if (auto* rb = go.getComponent<Rigidbody>()) rb->setVelocity({0, 0, uniform(-20, 20)});
        objects.emplace_back(&go);
    };
    for (int i = 0; i < 200; ++i) spawn();

    for (int s = 0; s < 120; ++s) {
        for (auto& r : objects) {
            GameObject* go = r.get();
            if (!go || go->pendingDestroy()) continue;
            Collider& c = *go->getComponent<Collider>();
            if (chance(0.02f)) c.setEnabled(!c.enabled());
            if (chance(0.01f)) go->setActive(!go->activeSelf());
            if (chance(0.01f)) Scenes().destroy(*go);
            // Bodies come and go, and objects move between parents: the attached body changes.
            if (chance(0.01f)) {
                if (auto* rb = go->getComponent<Rigidbody>())
                    Scenes().destroyImmediate(*rb);
                else go->addComponent<Rigidbody>().setVelocity({0, 0, uniform(-20, 20)});
            }
            if (chance(0.01f)) {
                // Roots only, under roots only: no cycles.
                GameObject* to = objects[rng() % objects.size()].get();
                if (go->transform().parent())
                    go->transform().setParent(nullptr);
                else if (to && to != go && !to->transform().parent())
                    go->transform().setParent(&to->transform());
            }
        }
        for (int i = 0; i < 3; ++i)
            if (chance(0.3f)) spawn();
        w.step();

        std::vector<Collider*> acting;
        for (auto& r : objects)
            if (GameObject* go = r.get(); go && go->activeInHierarchy())
                if (auto* c = go->getComponent<Collider>(); c->enabled()) acting.push_back(c);
        size_t expected = 0;
        for (size_t i = 0; i < acting.size(); ++i)
            for (size_t j = i + 1; j < acting.size(); ++j) {
                Collider& a = *acting[i];
                Collider& b = *acting[j];
                if (!a.isTrigger() && !b.isTrigger()) continue;
                if (a.attachedRigidbody() == b.attachedRigidbody()) continue;
                glm::vec3 amin, amax, bmin, bmax;
                a.worldBounds(amin, amax);
                b.worldBounds(bmin, bmax);
                if (glm::all(glm::lessThan(amin, bmax)) && glm::all(glm::lessThan(bmin, amax))) ++expected;
            }
        ASSERT_EQ(w.world().overlapCount(), expected) << "step " << s;
    }
}

TEST(TriggerWorld, FixedBoxIsPlacedAgainWhenItOrAnythingAboveItChanges) {
    // A fixed trigger box two levels down a tree, still for some steps at z 0, 4 short of a
    // resting body; each change brings it onto the body.
    struct Case {
        const char* what;
        std::function<void(GameObject& top, GameObject& mid, GameObject& box)> change;
    };
    const Case cases[] = {
        {"the box grows",
         [](GameObject&, GameObject&, GameObject& box) {
             box.getComponent<Collider>()->setSize({1, 1, 9});
         }},
        {"its centre moves",
         [](GameObject&, GameObject&, GameObject& box) {
             box.getComponent<Collider>()->setCenter({0, 0, 4});
         }},
        {"it moves",
         [](GameObject&, GameObject&, GameObject& box) {
             box.transform().setLocalPosition({0, 0, 5});
         }},
        {"its parent moves",
         [](GameObject&, GameObject& mid, GameObject&) {
             mid.transform().setLocalPosition({0, 0, 1});
         }},
        {"its parent stretches",
         [](GameObject&, GameObject& mid, GameObject&) {
             mid.transform().setLocalScale({1, 1, 7});
         }},
        {"the top turns",
         [](GameObject& top, GameObject&, GameObject&) {
             top.transform().setEulerAngles({0, 180, 0});
         }},
        {"its parent moves under another",
         [](GameObject&, GameObject& mid, GameObject&) {
             GameObject& ahead = GameObject::create("ahead");
             ahead.transform().setPosition({0, 0, 6});
             mid.transform().setParent(&ahead.transform(), false);
         }},
        {"it moves while switched off",
         [](GameObject&, GameObject&, GameObject& box) {
             box.setActive(false);
             Engine::get().frame(GameTime::kFixedStep);
             box.transform().setLocalPosition({0, 0, 5});
             box.setActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& top = GameObject::create("top");
        top.transform().setPosition({0, 0, 2});
        GameObject& mid = GameObject::create("mid", &top.transform());
        mid.transform().setLocalPosition({0, 0, -3});
        GameObject& box = w.box("box", {.position = {0, 0, 1}, .trigger = true, .parent = &mid.transform()});
        w.box("body", {.position = {0, 0, 4}, .body = true});
        w.step(3);
        ASSERT_EQ(w.take(), Events{});
        c.change(top, mid, box);
        w.step();
        EXPECT_EQ(w.take(), (Events{"body+box", "box+body"}));
    }
}

TEST(TriggerWorld, BoxTakenIntoABodyStopsPairingWithThatBody) {
    // A fixed box's body is the nearest up its tree: it changes when the box's parent is moved
    // under the body, though the box itself never moves.
    TestWorld w;
    GameObject& holder = GameObject::create("holder");
    w.box("box", {.trigger = true, .parent = &holder.transform()});
    GameObject& body = w.box("body", {.position = {0.5f, 0, 0}, .body = true});
    w.step(2);
    ASSERT_EQ(w.world().overlapCount(), 1u);
    // Keeps the box where it is in the world, so the overlap remains and the shared body alone
    // ends the pair.
    holder.transform().setParent(&body.transform());
    w.step();
    EXPECT_EQ(w.world().overlapCount(), 0u) << "one body's own boxes never pair";
    holder.transform().setParent(nullptr);
    w.step();
    EXPECT_EQ(w.world().overlapCount(), 1u);
}

TEST(TriggerWorld, BoxesStartingAtOnePlaceAllPairWithEachBodyAmongThem) {
    // A stack of fixed triggers, as the multiplier steps, and plain bodies starting level with
    // them: every body meets every trigger once, the fixed boxes never meet one another.
    TestWorld w;
    // Box i covers y from i - 20 to i + 20, so all 30 contain the bodies at y = 10: the last
    // begins at 9, below the bodies' lower face at 9.5. Triggers and bodies all start at z = -0.5,
    // which leaves nothing but ties for an ordering by z.
    for (int i = 0; i < 30; ++i) w.box("step" + std::to_string(i), {.position = {0, float(i), 0}, .trigger = true, .size = {1, 40, 1}});
    for (int i = 0; i < 5; ++i) w.box("body" + std::to_string(i), {.position = {0.2f * float(i), 10, 0}, .body = true});
    w.step();
    EXPECT_EQ(w.world().overlapCount(), 30u * 5u);
}

TEST(TriggerWorld, FixedBoxDropsOutWhenItsTreeIsSwitchedOffOrDoomed) {
    // The box never moves: only its parent's standing changes, which the step must still see.
    struct Case {
        const char* what;
        std::function<void(GameObject& parent)> drop, back;
    };
    const Case cases[] = {
        {"parent switched off", [](GameObject& g) { g.setActive(false); }, [](GameObject& g) { g.setActive(true); }},
        {"parent moved under a switched-off object",
         [](GameObject& g) {
             GameObject& off = GameObject::create("off");
             off.setActive(false);
             // The parent's own switch stays on here; the box drops out because an object above
             // them is off.
             g.transform().setParent(&off.transform());
         },
         [](GameObject& g) { g.transform().setParent(nullptr); }},
        {"parent destroyed", [](GameObject& g) { Scenes().destroy(g); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& parent = GameObject::create("parent");
        w.box("box", {.trigger = true, .parent = &parent.transform()});
        w.box("body", {.position = {0.5f, 0, 0}, .body = true});
        w.step(2);
        ASSERT_EQ(w.take(), (Events{"body+box", "box+body"}));
        c.drop(parent);
        w.step();  // a destroyed parent goes at the end of this frame, after its step
        EXPECT_EQ(w.world().overlapCount(), 0u);
        EXPECT_EQ(w.take(), Events{});
        if (!c.back) continue;
        c.back(parent);
        w.step();
        EXPECT_EQ(w.take(), (Events{"body+box", "box+body"}));
    }
}

// Boxes lying still sleep, and their pairs stand without events; any change through the
// collider, its transform, its switch, its body or clear() is seen at the next step.
TEST(TriggerWorld, SleepingBoxesKeepTheirPairsAndWakeForEveryKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&, GameObject& gate, GameObject& bill)> change;
        Events then;
    };
    const Case cases[] = {
        {"nothing", [](TestWorld&, GameObject&, GameObject&) {}, {}},
        {"the gate shrinks away",
         [](TestWorld&, GameObject& g, GameObject&) {
             g.getComponent<Collider>()->setSize({0.1f, 0.1f, 0.1f});
         },
         {"bill-gate", "gate-bill"}},
        {"the gate's box moves off",
         [](TestWorld&, GameObject& g, GameObject&) {
             g.getComponent<Collider>()->setCenter({0, 0, 5});
         },
         {"bill-gate", "gate-bill"}},
        {"the gate stops being a trigger",
         [](TestWorld&, GameObject& g, GameObject&) { g.getComponent<Collider>()->setTrigger(false); },
         {"bill-gate", "gate-bill"}},
        {"the bill's parent moves",
         [](TestWorld&, GameObject&, GameObject& b) {
             b.transform().parent()->setPosition({0, 0, 9});
         },
         {"bill-gate", "gate-bill"}},
        {"the bill is given a speed",
         [](TestWorld&, GameObject&, GameObject& b) {
             b.getComponent<Rigidbody>()->setVelocity({0, 0, 100});
         },
         {"bill-gate", "gate-bill"}},
        {"the gate is switched off and on",
         [](TestWorld&, GameObject& g, GameObject&) {
             g.getComponent<Collider>()->setEnabled(false);
             g.getComponent<Collider>()->setEnabled(true);
         },
         {}},
        {"the world forgets its pairs",
         [](TestWorld& w, GameObject&, GameObject&) { w.world().clear(); },
         {"bill+gate", "gate+bill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        GameObject& holder = GameObject::create("holder");
        GameObject& bill = w.box("bill", {.body = true, .parent = &holder.transform()});
        GameObject& gate = w.box("gate", {.position = {0, 0, 0.8f}, .trigger = true});
        w.box("far", {.position = {0, 0, 40}, .trigger = true});
        w.step();
        EXPECT_EQ(w.take(), (Events{"bill+gate", "gate+bill"}));
        w.step(20);  // long asleep
        EXPECT_EQ(w.take(), Events{});
        c.change(w, gate, bill);
        w.step();
        EXPECT_EQ(w.take(), c.then);
        EXPECT_EQ(w.world().overlapCount(), c.then.empty() || c.then[0][4] == '+' ? 1u : 0u);
    }
}

// A body that crosses from one trigger into the next within a step hears every leave before
// any enter, even when the pair it enters comes first in the pair order (b is made before a):
// a game that keeps "the gate I am in" never holds two at once.
TEST(TriggerWorld, InOneStepEveryLeaveComesBeforeAnyEnter) {
    TestWorld w;
    w.box("b", {{0, 0, 2}, true});
    w.box("a", {{0, 0, 0}, true});
    GameObject& r = w.box("r", {{0, 0, 0}, false, true});
    w.step();
    EXPECT_EQ(w.take(), (Events{"a+r", "r+a"}));
    r.transform().setPosition({0, 0, 2});
    w.step();
    ASSERT_EQ(w.events.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(w.events[i].find(i < 2 ? '-' : '+') != std::string::npos, true) << i << ": " << w.events[i];
    EXPECT_EQ(w.take(), (Events{"a-r", "b+r", "r+b", "r-a"}));
}

// A moving box looks back along the track as far as the longest sleeper reaches, also for one
// that fell asleep after shorter ones and once the longest of them has gone.
TEST(TriggerWorld, AMovingBoxMeetsTheFarEndOfEveryLongSleeper) {
    TestWorld w;
    w.box("short", {.position = {0, 0, 0}, .trigger = true, .size = {1, 1, 0.5f}});
    // Made first, beside the track: a body coming wakes every box.
    GameObject& runner = w.box("runner", {.position = {10, 0, 30}, .body = true, .size = {1, 1, 0.5f}});
    w.step(5);
    GameObject& longest = w.box("long", {.position = {0, 0, 20}, .trigger = true, .size = {1, 1, 7.5f}});
    w.box("mid", {.position = {0, 0, 60}, .trigger = true, .size = {1, 1, 4.0f}});
    w.step(5);  // all asleep; "long" spans z 16.25 to 23.75, "mid" 58 to 62
    EXPECT_EQ(w.take(), Events{});
    runner.transform().setPosition({0, 0, 23.5f});  // starts 7 past the long one's start
    w.step();
    EXPECT_EQ(w.take(), (Events{"long+runner", "runner+long"}));
    runner.transform().setPosition({0, 0, 30});
    Scenes().destroy(longest);
    w.step(5);  // the runner asleep too
    EXPECT_EQ(w.take(), Events{});  // a destroyed box ends its pair silently
    runner.transform().setPosition({0, 0, 61.8f});  // 3.55 past the middle one's start
    w.step();
    EXPECT_EQ(w.take(), (Events{"mid+runner", "runner+mid"}));
}

// Moving boxes far apart along a track of sleepers each meet the ones under them, the walk
// jumping over the stretch between.
TEST(TriggerWorld, MovingBoxesFarApartEachMeetTheSleepersUnderThem) {
    TestWorld w;
    for (int i = 0; i < 200; ++i)
        w.box("s" + std::to_string(i),
              {.position = {0, 0, static_cast<float>(i)}, .trigger = true, .size = {1, 1, 0.5f}});
    w.box("long", {.position = {0, 0, 150}, .trigger = true, .size = {1, 1, 3}});
    // Made beside the track first: a body coming wakes every box.
    GameObject& a = w.box("a", {.position = {10, 0, 0}, .body = true, .size = {1, 1, 0.5f}});
    GameObject& b = w.box("b", {.position = {10, 0, 0}, .body = true, .size = {1, 1, 0.5f}});
    GameObject& c = w.box("c", {.position = {10, 0, 0}, .body = true, .size = {1, 1, 0.5f}});
    w.step(5);
    a.transform().setPosition({0, 0, 0.3f});
    b.transform().setPosition({0, 0, 100.6f});
    c.transform().setPosition({0, 0, 151.4f});
    w.step();
    EXPECT_EQ(w.take(), sorted({"a+s0", "s0+a", "b+s101", "s101+b", "c+long", "long+c", "c+s151", "s151+c"}));
    EXPECT_EQ(w.world().overlapCount(), 4u);
}
