/*
 * Tests which level the manager plays for a saved "level" preference, and what it logs and reports
 * on the way. makeLevels registers scene 0, whose builder makes an EX_LevelManager over recording
 * levels; loading that scene makes the manager place one, which writes its index to `placed`.
 * makeLevels therefore has to come before any load. Log lines and analytics events pile up until
 * take() empties them, so tests drain them before counting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "TestEngine.h"
#include "core/EX_LevelManager.h"
#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/services/Services.h"

namespace {

// A level that records that it was placed.
struct CountingLevel : EX_Level {
    // Points at the fixture's `placed`, which all its levels share; the last one placed wins.
    int* placed;
    int index;
    CountingLevel(int* p, int i) : placed(p), index(i) {}
    void InitiliazeLevel() override { *placed = index; }
};

struct LevelFixture : ::testing::Test {
    TestEngine engine;
    // Owns the levels; the manager in the scene gets plain pointers to them.
    std::vector<std::unique_ptr<CountingLevel>> assets;
    int placed = -1;

    void makeLevels(int n) {
        for (int i = 0; i < n; ++i) assets.push_back(std::make_unique<CountingLevel>(&placed, i));
        ts::Scenes().registerScene(0, "Game", [this] {
            // The list is filled after addComponent returns, so the manager can choose a level
            // only in a later step. The builder runs at each load, not at registration.
            auto& m = ts::GameObject::create("levels").addComponent<EX_LevelManager>();
            for (auto& a : assets) m.levels.push_back(a.get());
        });
    }
    void loadWithSavedLevel(int saved) {
        ts::Prefs().setInt("level", saved);
        // Reset so that the index from an earlier load cannot pass for this one.
        placed = -1;
        ts::Scenes().loadSceneNow(0);
    }
    std::vector<std::string> attributionEvents() {
        std::vector<std::string> out;
        for (auto& e : ts::Sdks().analytics.take())
            if (e.kind == "attribution") out.push_back(e.name);
        return out;
    }
};

}  // namespace

TEST_F(LevelFixture, FreshInstallPlaysTheFirstLevel) {
    makeLevels(20);
    // No preference is set first, so this covers the default.
    ts::Scenes().loadSceneNow(0);
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 0);
}

TEST_F(LevelFixture, SavedLevelsPlayTheirDesignedLevelThenRandomOnes) {
    makeLevels(20);
    for (int saved = 0; saved < 20; ++saved) {
        loadWithSavedLevel(saved);
        EXPECT_EQ(placed, saved);
    }
    std::set<int> seen;
    // Saved level 25 is past the 20 designed ones. With 60 draws from 20 levels, five or fewer
    // different ones would be very unlikely if each load draws afresh.
    for (int i = 0; i < 60; ++i) {
        loadWithSavedLevel(25);
        ASSERT_GE(placed, 0);
        ASSERT_LT(placed, 20);
        seen.insert(placed);
    }
    EXPECT_GT(seen.size(), 5u);  // drawn anew at every load
}

TEST_F(LevelFixture, ADamagedSavedLevelPlaysLevelOneWhenNegativeAndKeepsEveryPlusOneDefinedWhenHuge) {
    makeLevels(3);
    const struct {
        // `number` is counted from 0. INT_MAX is lowered by one so that number + 1, as in the log
        // text, does not overflow.
        int saved, number;
    } cases[] = {{-1, 0}, {INT_MIN, 0}, {INT_MAX, INT_MAX - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Drained so that the single line expected below comes from this load.
        ts::Log().take();
        loadWithSavedLevel(c.saved);
        EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, c.number);
        EXPECT_GE(placed, 0) << "a level is placed (beyond the designed ones, a random one)";
        if (c.saved < 0) {
            EXPECT_EQ(placed, 0);
        }
        const auto lines = ts::Log().take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Saved level " + std::to_string(c.saved) + " is out of range; level " +
                                     std::to_string(c.number + 1) + " is played");
    }
}

TEST_F(LevelFixture, MilestonesFireAtTheirSavedLevelsOnly) {
    makeLevels(3);
    // Takes in the neighbours 8 and 10, and 59 to show that the series stops at 49. With three
    // levels these loads play random ones, so the events follow the saved number, not the level
    // placed.
    for (int saved : {8, 9, 10, 19, 29, 39, 49, 50, 59}) {
        loadWithSavedLevel(saved);
        auto ev = attributionEvents();
        const bool milestone = saved == 9 || saved == 19 || saved == 29 || saved == 39 || saved == 49;
        EXPECT_EQ(ev.size(), milestone ? 1u : 0u) << "saved level " << saved;
    }
    loadWithSavedLevel(9);  // a replay sends it again
    EXPECT_EQ(attributionEvents(), std::vector<std::string>{"level_10"});
}

TEST_F(LevelFixture, LoadLevelOutOfRangeAndNextLevelAtTheEnd) {
    makeLevels(3);
    ts::Scenes().loadSceneNow(0);
    EX_LevelManager* m = EX_LevelManager::Instance();
    ts::Log().take();
    EXPECT_EQ(m->LoadLevel(-1), nullptr);
    EXPECT_EQ(m->LoadLevel(3), nullptr);
    EXPECT_EQ(m->CurrentLevelIndex(), 0);
    // Valid, so it logs nothing: the three lines are two invalid indexes and the end warning.
    // NextLevel then wraps from the last level to the first.
    m->LoadLevel(2);
    EXPECT_EQ(m->NextLevel(), assets[0].get());
    auto lines = ts::Log().take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Invalid Level Index");
    EXPECT_EQ(lines[2].text, "End Of Level Count");
    EXPECT_EQ(lines[2].level, ts::LogLevel::Warning);
}

TEST_F(LevelFixture, EmptyLevelListReportsAndDoesNotCrash) {
    makeLevels(0);
    ts::Scenes().loadSceneNow(0);
    // One frame is run as well, since updating without a level must not crash either.
    engine.frame(1.0f / 60);
    auto lines = ts::Log().take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].level, ts::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("level list is empty"), std::string::npos);
}

TEST_F(LevelFixture, MilestoneRecordsNameTheLevelNeverTheAccountToken) {
    makeLevels(3);
    // Registered again under index 0 so that the builder also fills the tokens; the event must
    // still carry the level's name.
    ts::Scenes().registerScene(0, "Game", [this] {
        auto& m = ts::GameObject::create("levels").addComponent<EX_LevelManager>();
        for (auto& a : assets) m.levels.push_back(a.get());
        m.milestoneTokens = {"tok9ab", "tok19c", "tok29d", "tok39e", "tok49f"};
    });
    loadWithSavedLevel(19);
    EXPECT_EQ(attributionEvents(), std::vector<std::string>{"level_20"});
}
