#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace ts;

namespace {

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
    Engine engine;
    GameObject& go = GameObject::create("bill");
    Ref<GameObject> ref(&go);
    Scenes().destroy(go);
    EXPECT_TRUE(ref);  // destroy waits for the end of the frame
    engine.frame(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(ObjectModel, MomentsRunInOrderAndInactiveObjectsSleep) {
    Engine engine;
    std::vector<std::string> ev;
    GameObject& go = GameObject::create("probe");
    go.addComponent<Probe>(&ev);
    EXPECT_EQ(ev, (std::vector<std::string>{"create", "enable"}));
    engine.frame(1.0f / 60);
    EXPECT_EQ(ev, (std::vector<std::string>{"create", "enable", "start", "update"}));
    go.setActive(false);
    engine.frame(1.0f / 60);
    EXPECT_EQ(ev.back(), "disable");
    ev.clear();
    go.setActive(true);
    engine.frame(1.0f / 60);
    EXPECT_EQ(ev, (std::vector<std::string>{"enable", "update"}));
    Scenes().destroyImmediate(go);
    EXPECT_EQ(ev.back(), "destroy");
}

TEST(ObjectModel, SceneLoadKeepsPersistentObjectsAndRebuildsTheRest) {
    Engine engine;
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
    EXPECT_FALSE(old);
    EXPECT_NE(Scenes().findWithTag("Finish"), nullptr);
    EXPECT_NE(Scenes().findByName("keeper"), nullptr);
}

TEST(ObjectModel, WorldPositionFollowsParentAndSurvivesReparenting) {
    Engine engine;
    GameObject& parent = GameObject::create("parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& child = GameObject::create("child", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});
    glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.z, 3.0f, 1e-5);
    child.transform().setParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3);
}
