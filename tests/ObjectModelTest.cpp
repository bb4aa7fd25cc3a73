/*
 * Runs small object trees through the engine and checks how long objects live, when their
 * components are called and where they stand. The tests build a TestEngine first, create objects
 * through GameObject::create, and move time on by calling frame(), since deferred destroys, starts
 * and updates happen there. Probe, Counts and the log vectors record from outside the objects
 * which moments were reached. The engine is declared before those records and so outlives them: a
 * component that writes while being destroyed needs its object gone before the test ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/SceneManager.h"

using namespace ts;

namespace {

// Logs its moments by name into a vector the test owns, so their order can be compared as a whole.
struct Probe : Behaviour {
    std::vector<std::string>* events;
    explicit Probe(std::vector<std::string>* e) : events(e) {}
    void onCreate() override { events->push_back("create"); }
    void onEnable() override { events->push_back("enable"); }
    void onStart() override { events->push_back("start"); }
    void onUpdate() override { events->push_back("update"); }
    void onDisable() override { events->push_back("disable"); }
    void onDestroy() override { events->push_back("destroy"); }
};

}  // namespace

TEST(ObjectModel, RefReadsEmptyOnceTheObjectIsDestroyedAtEndOfFrame) {
    TestEngine engine;
    GameObject& go = GameObject::create("bill");
    Ref<GameObject> ref(&go);
    Scenes().destroy(go);
    EXPECT_TRUE(ref);  // destroy waits for the end of the frame
    engine.frame(1.0f / 60);
    // The handle watches the object rather than owning it: the same Ref turns false with no one
    // resetting it.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

// A debug build stops at the read, naming the handle's type, instead of crashing later.
TEST(ObjectModel, ReadingThroughADeadOrEmptyRefStopsADebugBuildWithItsType) {
    if (!kStopOnEmptyHandles) GTEST_SKIP() << "release builds read the null as before";
    // The threadsafe style starts the test binary anew for the dying statement instead of carrying
    // on from a fork, which matters once the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TestEngine engine;
            GameObject& go = GameObject::create("bill");
            Ref<GameObject> ref(&go);
            Scenes().destroyImmediate(go);
            ref->name();
        },
        "debug stop: .*T = ts::GameObject.*its object \\(slot [0-9]+, generation [0-9]+\\) is gone");
    // A handle that was never set gets a message of its own, and needs no engine to show it.
    EXPECT_DEATH((void)*Ref<Transform>(), "debug stop: .*T = ts::Transform.*the handle was never set");
}

TEST(ObjectModel, MomentsRunInOrderAndInactiveObjectsSleep) {
    TestEngine engine;
    std::vector<std::string> ev;
    GameObject& go = GameObject::create("probe");
    go.addComponent<Probe>(&ev);
    // Create and enable run inside addComponent; start waits for the first frame, just before the
    // first update.
    EXPECT_EQ(ev, (std::vector<std::string>{"create", "enable"}));
    engine.frame(1.0f / 60);
    EXPECT_EQ(ev, (std::vector<std::string>{"create", "enable", "start", "update"}));
    go.setActive(false);
    engine.frame(1.0f / 60);
    EXPECT_EQ(ev.back(), "disable");
    ev.clear();
    go.setActive(true);
    engine.frame(1.0f / 60);
    // Waking brings enable again but neither create nor start, which an object gets once.
    EXPECT_EQ(ev, (std::vector<std::string>{"enable", "update"}));
    Scenes().destroyImmediate(go);
    EXPECT_EQ(ev.back(), "destroy");
}

TEST(ObjectModel, SceneLoadKeepsPersistentObjectsAndRebuildsTheRest) {
    TestEngine engine;
    int builds = 0;
    Scenes().registerScene(0, "start", [&] {
        ++builds;
        GameObject::create("sceneObject").setTag("Finish");
    });
    Scenes().loadSceneNow(0);
    GameObject& keeper = GameObject::create("keeper");
    keeper.keepAcrossLoads();
    Ref<GameObject> old(Scenes().findWithTag("Finish"));
    ASSERT_TRUE(old);
    Scenes().loadScene(0);
    engine.frame(1.0f / 60);
    EXPECT_EQ(builds, 2);
    // The rebuilt scene has a new object with the same tag, yet the old handle must not find it:
    // it stands for one object, not for a name or tag.
    EXPECT_FALSE(old);
    EXPECT_NE(Scenes().findWithTag("Finish"), nullptr);
    EXPECT_NE(Scenes().findByName("keeper"), nullptr);
}

TEST(ObjectModel, WorldPositionFollowsParentAndSurvivesReparenting) {
    TestEngine engine;
    GameObject& parent = GameObject::create("parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& child = GameObject::create("child", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});
    // A quarter turn about y takes the child's local +z to world +x, so it stands at (1 + 1, 2,
    // 3).
    glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.z, 3.0f, 1e-5);
    // True keeps the world pose: the child takes over the parent's turn as its own, hence the 90
    // degrees below.
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
}

namespace {

// The world matrix and rotation composed afresh from the local poses, as a check on the kept ones.
glm::mat4 composed(const Transform& t) {
    // From the root down, parent before child: the recursion ends at an object with no parent,
    // whose local pose is its world pose.
    return t.parent() ? composed(*t.parent()) * t.localMatrix() : t.localMatrix();
}
// Multiplies the quaternions alone, because a scale in the matrix would get in the way of reading
// the turn back from it.
glm::quat composedRotation(const Transform& t) {
    return t.parent() ? composedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

void expectNear(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5) << "column " << c << " row " << r;
}

}  // namespace

TEST(ObjectModel, KeptWorldPoseFollowsEveryChangeUpTheTree) {
    struct Case {
        const char* what;
        // The four objects are top > mid > leaf, with `other` apart; a case changes one of them,
        // and the leaf's pose is what gets checked.
        std::function<void(GameObject& top, GameObject& mid, GameObject& leaf, GameObject& other)> change;
    };
    const Case cases[] = {
        {"top moved", [](auto& top, auto&, auto&, auto&) { top.transform().setPosition({4, 0, -2}); }},
        {"top turned", [](auto& top, auto&, auto&, auto&) { top.transform().setEulerAngles({0, 30, 10}); }},
        {"top scaled", [](auto& top, auto&, auto&, auto&) { top.transform().setLocalScale({2, 1, 3}); }},
        {"middle moved locally", [](auto&, auto& mid, auto&, auto&) { mid.transform().setLocalPosition({0, 5, 0}); }},
        {"middle turned in the world", [](auto&, auto& mid, auto&, auto&) { mid.transform().setRotation(Transform::fromEuler({0, 0, 45})); }},
        {"middle turned by Euler angles", [](auto&, auto& mid, auto&, auto&) { mid.transform().setLocalEulerAngles({90, 0, 0}); }},
        {"middle aimed", [](auto&, auto& mid, auto&, auto&) { mid.transform().lookAt({10, 3, 7}); }},
        {"middle moved under another", [](auto&, auto& mid, auto&, auto& other) { mid.transform().setParent(&other.transform(), false); }},
        {"leaf moved under another, keeping its pose", [](auto&, auto&, auto& leaf, auto& other) { leaf.transform().setParent(&other.transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        GameObject& top = GameObject::create("top");
        top.transform().setPosition({1, 2, 3});
        top.transform().setEulerAngles({0, 90, 0});
        GameObject& mid = GameObject::create("mid", &top.transform());
        mid.transform().setLocalPosition({0, 0, 2});
        mid.transform().setLocalScale(glm::vec3(0.5f));
        GameObject& leaf = GameObject::create("leaf", &mid.transform());
        // Starts at world (3, 2, 2.5): mid stands at (1 + 2, 2, 3) after top's quarter turn, and
        // the leaf's 1 along x is halved by mid's scale and turned to -z.
        leaf.transform().setLocalPosition({1, 0, 0});
        leaf.transform().setLocalEulerAngles({0, 0, 20});
        GameObject& other = GameObject::create("other");
        other.transform().setPosition({-6, 1, 0});
        other.transform().setEulerAngles({0, -45, 0});

        Transform& t = leaf.transform();
        t.setPosition(t.position());  // placed in world space once: the parent keeps its inverse
        expectNear(t.localToWorld(), composed(t));  // read once, so what follows changes a kept pose
        const uint32_t before = t.version();
        (void)t.position();
        EXPECT_EQ(t.version(), before) << "reading changes nothing";

        c.change(top, mid, leaf, other);
        // The version has to move even where the leaf's own local pose was not touched, as when
        // top is moved; a reader holding an older number can then tell that its pose is stale.
        EXPECT_NE(t.version(), before);
        expectNear(t.localToWorld(), composed(t));
        const glm::vec3 p = t.position(), expected = glm::vec3(composed(t)[3]);
        EXPECT_NEAR(glm::distance(p, expected), 0.0f, 1e-5);
        // q and -q are the same turn, so the dot product may come out as 1 or -1.
        EXPECT_NEAR(glm::abs(glm::dot(t.rotation(), composedRotation(t))), 1.0f, 1e-5);
        const glm::vec3 target{3, -1, 8};
        t.setPosition(target);
        EXPECT_NEAR(glm::distance(glm::vec3(composed(t)[3]), target), 0.0f, 1e-4) << "placed through the new inverse";
    }
}

TEST(ObjectModel, ActiveAndDoomedFlagsFollowTheTree) {
    TestEngine engine;
    GameObject& off = GameObject::create("off");
    off.setActive(false);
    GameObject& on = GameObject::create("on");
    GameObject& child = GameObject::create("child", &on.transform());
    GameObject& grandchild = GameObject::create("grandchild", &child.transform());
    EXPECT_TRUE(grandchild.activeInHierarchy());

    // The child stays switched on itself; it is the inactive parent above that puts it and the
    // grandchild to sleep.
    child.transform().setParent(&off.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    off.setActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    child.setActive(false);
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(off.activeInHierarchy());
    child.setActive(true);

    // Marks the tree without freeing it: the grandchild is doomed through its ancestor while its
    // own flag stays clear.
    Scenes().destroy(off);
    EXPECT_TRUE(grandchild.pendingDestroyInHierarchy());
    EXPECT_FALSE(grandchild.pendingDestroy());
    // Taken out of the doomed tree before the end of the frame, it is spared.
    grandchild.transform().setParent(&on.transform());
    EXPECT_FALSE(grandchild.pendingDestroyInHierarchy());
    EXPECT_TRUE(child.pendingDestroyInHierarchy());
    // Taken before the frame, because the reference `child` is dangling after it.
    Ref<GameObject> spared(&grandchild), gone(&child);
    engine.frame(1.0f / 60);
    EXPECT_FALSE(gone);
    ASSERT_TRUE(spared);
    EXPECT_TRUE(spared->activeInHierarchy());
}

namespace {

struct Counts {
    int steps = 0, updates = 0, afterFrames = 0;
};
// Overrides two frame moments; the class below inherits them without a word of its own.
struct Stepper : Behaviour {
    TS_FOUND_BY_BASE(Stepper, Behaviour)
    Counts* counts;
    explicit Stepper(Counts* c) : counts(c) {}
    void onStep() override { ++counts->steps; }
    void onUpdate() override { ++counts->updates; }
};
// Has no overrides of its own, so a check of what the class itself declares would miss its steps
// and updates.
struct QuietStepper : Stepper {
    TS_FOUND_BY_BASE(QuietStepper, Stepper)
    using Stepper::Stepper;
};
// Finds at its start that it needs no update, and says so.
struct OnlySteps : Stepper {
    using Stepper::Stepper;
    // Start comes before the first update, so even that first one is skipped; steps go on, since
    // only the update moment is named.
    void onStart() override { skipMoments(Moments::update); }
};
struct Closer final : Behaviour {
    Counts* counts;
    explicit Closer(Counts* c) : counts(c) {}
    void onAfterFrame() override { ++counts->afterFrames; }
};

}  // namespace

TEST(ObjectModel, FrameMomentsReachEveryClassThatOverridesThemAtAnyLevel) {
    TestEngine engine;
    Counts counts;
    GameObject& go = GameObject::create("busy");
    go.addComponent<QuietStepper>(&counts);
    go.addComponent<Closer>(&counts);
    engine.frame(GameTime::kFixedStep);  // one frame, one physics step
    EXPECT_EQ(counts.steps, 1);
    EXPECT_EQ(counts.updates, 1);
    EXPECT_EQ(counts.afterFrames, 1);

    Counts skipper;
    GameObject::create("skipper").addComponent<OnlySteps>(&skipper);
    engine.frame(GameTime::kFixedStep);
    engine.frame(GameTime::kFixedStep);
    EXPECT_EQ(skipper.steps, 2);
    EXPECT_EQ(skipper.updates, 0);
}

TEST(ObjectModel, GetComponentFindsTheFirstThatIsOfTheAskedClass) {
    TestEngine engine;
    Counts counts;
    // The components are, in order, the transform, quiet and closer; where several fit, the first
    // one wins.
    GameObject& go = GameObject::create("busy");
    auto& quiet = go.addComponent<QuietStepper>(&counts);
    auto& closer = go.addComponent<Closer>(&counts);
    EXPECT_EQ(go.getComponent<Closer>(), &closer);              // a final class
    EXPECT_EQ(go.getComponent<Stepper>(), &quiet);              // a base of the component's class
    EXPECT_EQ(go.getComponent<QuietStepper>(), &quiet);         // and the class itself
    EXPECT_EQ(go.getComponent<Behaviour>(), &quiet);            // the first behaviour, not the transform
    EXPECT_EQ(go.getComponent<Component>(), &go.transform());  // the transform comes first
    EXPECT_EQ(go.getComponent<Transform>(), &go.transform());
    GameObject& bare = GameObject::create("bare");
    EXPECT_EQ(bare.getComponent<Closer>(), nullptr);
    EXPECT_EQ(bare.getComponent<Behaviour>(), nullptr);
}

namespace {

// Writes its name into the log every frame.
struct Named : Behaviour {
    std::vector<std::string>* log;
    explicit Named(std::vector<std::string>* l) : log(l) {}
    void onUpdate() override { log->push_back(gameObject().name()); }
};
// Runs `act` once, from its update of frame `at` (1 is its first).
struct Once : Behaviour {
    // Frames left until the act. It passes zero once and goes on below it, so the act is not
    // repeated.
    int at;
    std::function<void()> act;
    Once(int frame, std::function<void()> a) : at(frame), act(std::move(a)) {}
    void onUpdate() override {
        if (--at == 0) act();
    }
};

}  // namespace

// Updates run in the order the components were made: a, quiet, maker, b, killer, c, and then late.
TEST(ObjectModel, UpdatesMadeOrDestroyedDuringTheWalkKeepItsOrder) {
    TestEngine engine;
    std::vector<std::string> log;
    Counts counts;
    GameObject::create("a").addComponent<Named>(&log);
    GameObject::create("quiet").addComponent<OnlySteps>(&counts);  // drops out of the walk at its start
    // The set of updates grows while it is being walked; the new object must neither upset the
    // walk nor join it in this frame.
    GameObject::create("maker").addComponent<Once>(1, [&] { GameObject::create("late").addComponent<Named>(&log); });
    GameObject::create("b").addComponent<Named>(&log);
    // Runs in frame 3, right before c's turn, so the walk has to step over a component that was
    // there when the frame began.
    GameObject::create("killer").addComponent<Once>(3, [] { Scenes().destroyImmediate(*Scenes().findByName("c")); });
    GameObject::create("c").addComponent<Named>(&log);
    const std::vector<std::vector<std::string>> frames = {
        {"a", "b", "c"},          // the late one runs from the next frame
        {"a", "b", "c", "late"},
        {"a", "b", "late"},       // destroyed before its turn, it is not called
    };
    for (const auto& expected : frames) {
        log.clear();
        engine.frame(1.0f / 60);
        EXPECT_EQ(log, expected);
    }
}
