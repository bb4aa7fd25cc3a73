// Analytics events the glue and the game scene send: the attribution milestones at each
// load of a milestone level, a win's "atm_collected" before level completed, and the
// level events sent once per run.
#include <gtest/gtest.h>

#include "AdScene.h"
#include "core/EX_GameManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/services/Services.h"

using adtest::AdScene;

namespace {

struct Events : AdScene {
    // The level is stored before the scene loads, and the frame lets the scene's objects start and
    // send their events. Saved levels count from zero, so 4 is reported as level 5.
    void loadLevel(int saved) {
        ts::Prefs().setInt("level", saved);
        ts::Scenes().loadSceneNow(1);
        frame();
    }
    // Empties the record too: whatever is not looked at after a call is lost to later checks.
    std::vector<ts::AnalyticsEvent> take() { return ts::Sdks().analytics.take(); }
};

}  // namespace

TEST_F(Events, MilestonesAreTrackedAtSavedLevels9To49EveryTenAndAtEachReloadOfOne) {
    GameSceneOptions options;
    options.milestoneTokens = {"mile10", "mile20", "mile30", "mile40", "mile50"};
    ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    // Registers the scenes itself instead of using launch, which passes no options and so no
    // tokens.
    registerGameScenes(engine, options);
    // Recorded by milestone; the account's token goes to the SDK and nowhere else.
    const std::map<int, std::string> expected{
        {9, "level_10"}, {19, "level_20"}, {29, "level_30"}, {39, "level_40"}, {49, "level_50"}};
    // Goes beyond the last milestone on purpose: saved level 59 would be level 60, and it must
    // track nothing.
    for (int saved = 0; saved <= 60; ++saved) {
        loadLevel(saved);
        std::vector<std::string> tracked;
        for (const ts::AnalyticsEvent& e : take())
            if (e.kind == "attribution") tracked.push_back(e.name);
        auto it = expected.find(saved);
        EXPECT_EQ(tracked, it == expected.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second})
            << "saved level " << saved;
    }
    loadLevel(19);
    loadLevel(19);  // a replay
    int again = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const ts::AnalyticsEvent& e : take()) again += e.kind == "attribution" && e.name == "level_20";
    EXPECT_EQ(again, 2);
    // Five tokens come from the sweep, then mile20 twice from the two reloads of saved level 19.
    EXPECT_EQ(ts::Sdks().attribution.sentTokens(),
              (std::vector<std::string>{"mile10", "mile20", "mile30", "mile40", "mile50", "mile20", "mile20"}));
}

TEST_F(Events, AWinSendsAtmCollectedThenLevelCompletedWithTheSameLevelAndNothingAfter) {
    launchIntoGame();
    loadLevel(4);
    // Drops the events of the load, so the exact count below concerns only the win.
    take();
    EX_GameManager& gm = *EX_GameManager::Instance();
    // Set directly instead of through FirstTap, so no level_start gets into the record.
    gm.state = EX_GameManager::STATE::Play;
    gm.atmCollectedObjCount = 7.0f;
    gm.Win();
    const auto won = take();
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].kind, "custom");
    EXPECT_EQ(won[0].name, "atm_collected");
    EXPECT_EQ(won[0].level, 5);
    EXPECT_EQ(won[0].data, "7");
    EXPECT_EQ(won[1].kind, "level_complete");
    EXPECT_EQ(won[1].level, 5);
    // The run is already decided, so a second win or a late loss must send nothing.
    gm.Win();
    gm.Lose();
    EXPECT_TRUE(take().empty());
}

TEST_F(Events, TheFirstLevelStartsAndFailsAsLevelOne) {
    launchIntoGame();
    loadLevel(0);
    take();
    EX_GameManager& gm = *EX_GameManager::Instance();
    gm.FirstTap();
    gm.Lose();
    gm.Lose();
    // After the loss, neither another Lose nor a Win may add an event.
    gm.Win();
    std::vector<std::string> seen;
    // An event without a level would show as -1 and fail the comparison visibly.
    for (const ts::AnalyticsEvent& e : take()) seen.push_back(e.kind + ":" + std::to_string(e.level.value_or(-1)));
    EXPECT_EQ(seen, (std::vector<std::string>{"level_start:1", "level_fail:1"}));
}
