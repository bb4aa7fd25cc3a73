/*
 * Checks how a Singleton component is found, created and lost over scene loads and app quit. The
 * fixture starts an engine and loads a scene holding one manager; the tests then reload that
 * scene, step frames or quit, and look at what Instance() and Existing() return. The death test
 * builds its own engine inside the child process instead.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "services/Singleton.h"

namespace {
class SceneManagerA final : public Singleton<SceneManagerA> {};
class LonelyManager final : public Singleton<LonelyManager> {};
class QuittingManager final : public Singleton<QuittingManager> {};

struct SingletonFixture : ::testing::Test {
    // Built before the constructor body runs, which already needs the engine for ts::Scenes().
    TestEngine engine;
    SingletonFixture() {
        ts::Scenes().registerScene(0, "Game", [] { ts::GameObject::create("managers").addComponent<SceneManagerA>(); });
        ts::Scenes().loadSceneNow(0);
    }
};
}  // namespace

TEST_F(SingletonFixture, InstanceFindsTheSceneObjectAndAfterAReloadTheNewOne) {
    SceneManagerA* first = SceneManagerA::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "managers");
    // A created singleton's object carries this suffix, so finding none shows Instance() used the
    // scene's own.
    EXPECT_EQ(ts::Scenes().findByName("SceneManagerA (Singleton)"), nullptr);

    // Taken before the reload, because the raw pointer cannot tell that its object is gone.
    ts::Ref<SceneManagerA> old(first);
    ts::Scenes().loadScene(0);
    engine.frame(1.0f / 60);
    EXPECT_FALSE(old);
    SceneManagerA* second = SceneManagerA::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().name(), "managers");
}

TEST_F(SingletonFixture, InstanceWithoutSceneObjectCreatesOneThatSurvivesReloads) {
    LonelyManager* made = LonelyManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "LonelyManager (Singleton)");
    ts::Scenes().loadScene(0);
    engine.frame(1.0f / 60);
    EXPECT_EQ(LonelyManager::Instance(), made);
}

TEST_F(SingletonFixture, AfterQuitInstanceWarnsAndReturnsNothing) {
    ASSERT_NE(QuittingManager::Instance(), nullptr);
    engine.frame(1.0f / 60);  // started, so it hears the quit
    engine.get().quit();
    // Empties the log, so the single line counted below can only come from the next Instance()
    // call.
    ts::Log().take();
    EXPECT_EQ(QuittingManager::Instance(), nullptr);
    auto lines = ts::Log().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, ts::LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "[Singleton] Instance 'QuittingManager' already destroyed. Returning null.");
}

// Testing the answer is fine; reading through the null stops a debug build with the name.
TEST(Singleton, ReadingThroughANullInstanceAfterQuitStopsADebugBuild) {
    if (!ts::kStopOnEmptyHandles) GTEST_SKIP() << "release builds read the null as before";
    // This style runs the test afresh in a new process rather than continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TestEngine engine;
            QuittingManager::Instance();
            engine.frame(1.0f / 60);
            engine.get().quit();
            if (QuittingManager* tested = QuittingManager::Instance()) tested->gameObject();
            QuittingManager::Instance()->gameObject();
        },
        "debug stop: QuittingManager::Instance\\(\\) is null \\(the app is quitting\\)");
}

TEST_F(SingletonFixture, ExistingFindsTheSceneObjectButNeverCreatesOne) {
    EXPECT_EQ(SceneManagerA::Existing(), SceneManagerA::Instance());
    // Local to this test, so no other test can have made an instance of it.
    class Absent final : public Singleton<Absent> {};
    EXPECT_EQ(Absent::Existing(), nullptr);
    EXPECT_EQ(ts::Scenes().findByName("Absent (Singleton)"), nullptr);
}
