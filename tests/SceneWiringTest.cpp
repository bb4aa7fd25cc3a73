// Scene references read through ts::wired: a gap in the scene's wiring is one error line
// per owner and field in each scene load, whatever reads it and how often.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneWiring.h"

namespace {

// Reads its fields every frame, the way the game's per-frame code does.
class Holder final : public ts::Behaviour {
public:
    ts::Ref<ts::GameObject> target;
    const ts::Prefab* prefab = nullptr;
    std::string sprite;
    // Grows by one for each field that reads as set, so a fully wired holder adds 3 per update.
    int found = 0;

    void onUpdate() override {
        found += ts::wired(target, "Holder", "target") != nullptr;
        found += ts::wired(prefab, "Holder", "prefab") != nullptr;
        found += !ts::wired(sprite, "Holder", "sprite").empty();
    }
};

// The scene builder calls `wire` through `this` at load time, so a test can replace it after
// construction as long as it does so before loadSceneNow().
struct SceneWiring : EngineTest {
    std::function<void(Holder&)> wire = [](Holder&) {};
    SceneWiring() {
        ts::Scenes().registerScene(0, "Scene", [this] { wire(make("holder").addComponent<Holder>()); });
    }
    // Taking the log empties it, so each call returns what was reported since the last one. Other
    // log lines are dropped on the way.
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const ts::LogLine& line : ts::Log().take())
            if (line.text.rfind("Scene reference not set: ", 0) == 0) {
                EXPECT_EQ(line.level, ts::LogLevel::Error);
                // 25 is the length of the prefix, which leaves "Holder.target".
                out.push_back(line.text.substr(25));
            }
        return out;
    }
};

// Lives at namespace scope, so the raw pointer kept in a Holder stays valid across scene loads.
ts::Prefab prefab{"thing", [](ts::Transform* parent) -> ts::GameObject& {
                      return ts::GameObject::create("thing", parent);
                  }};

}  // namespace

TEST_F(SceneWiring, EachUnsetReferenceIsLoggedOncePerSceneLoad) {
    ts::Scenes().loadSceneNow(0);
    frames(30);
    // Thirty frames read each gap thirty times, yet each appears once, in the order onUpdate()
    // reads them.
    EXPECT_EQ(reports(), (std::vector<std::string>{"Holder.target", "Holder.prefab", "Holder.sprite"}));
    frames(30);
    EXPECT_TRUE(reports().empty());
    // Loading the same scene again makes the gaps count as new.
    ts::Scenes().loadSceneNow(0);
    frames(2);
    EXPECT_EQ(reports().size(), 3u);
}

TEST_F(SceneWiring, WhatTheSceneSetIsReadAndAnObjectDestroyedSinceIsNoWiringFault) {
    wire = [](Holder& h) {
        h.target = &ts::GameObject::create("target");
        h.prefab = &prefab;
        h.sprite = "ring";
    };
    ts::Scenes().loadSceneNow(0);
    frame();
    Holder& holder = *ts::Scenes().findObjectOfType<Holder>();
    EXPECT_EQ(holder.found, 3);
    ts::Scenes().destroy(*holder.target);
    frames(3);
    // The reference is now as empty as one never set, but it was set once, so no line may follow.
    EXPECT_FALSE(holder.target);
    EXPECT_TRUE(reports().empty());
}
