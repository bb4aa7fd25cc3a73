// The game's sounds through the real game scene and the automation protocol's `sounds`:
// a run of a small level sounds its pickups, its gate and its win; the sound switch
// silences them, is stored as "SoundActive" and takes the tune with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AutomationTestRig.h"
#include "TallstackProcess.h"
#include "app/GameAutomation.h"
#include "bot/BotCommands.h"
#include "scenes/GameScenes.h"
#include "platform/services/Services.h"
#include "platform/Resources.h"

using nlohmann::json;

namespace {

// Bills, then a gate across the whole lane, then the finish.
constexpr const char* kLevel = R"({
  "name": "Sound check",
  "trackLength": 60,
  "objects": [
    { "type": "billLine", "x": 0, "z": 6, "count": 8 },
    { "type": "upgradeGate", "x": 0, "z": 20, "width": 6 }
  ]
})";

struct SoundGame : ::testing::Test {
    TempFolder levels;
    AutomationTestRig rig;
    SoundGame() {
        levels.write("level01.json", kLevel);
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameAutomation(rig.protocol);
        registerBotCommands(rig.protocol, rig.engine);
        GameSceneOptions options;
        options.levelsDir = levels.path().string();
        registerGameScenes(rig.engine, options);
    }
    std::vector<json> run(const std::string& script) {
        EXPECT_EQ(rig.run(script), 0) << rig.out.str();
        return rig.replies();
    }
    // Plays the loaded level to its end with the bot; the run's state at the end.
    static constexpr const char* kPlay = "bot careless\nwait 20\nstate\nbot off\n";
    bool musicPlaying() { return ts::Sdks().sound.musicPlaying(); }
};

// Where each name first comes in `sounds`, or -1.
long firstAt(const json& sounds, const std::string& name) {
    const auto it = std::find(sounds.begin(), sounds.end(), name);
    return it == sounds.end() ? -1 : it - sounds.begin();
}

TEST_F(SoundGame, ARunSoundsItsPickupsItsGateTheFinishAndTheWinInThatOrder) {
    const auto r = run(std::string("load 1\nwait 0.5\nsounds\n") + kPlay + "sounds\nhaptics\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], json::array()) << "nothing before the run";
    ASSERT_EQ(r[1]["state"], "Win");
    const json& heard = r[2];
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "pickup"), 8) << heard;
    long at = -1;
    for (const char* name : {"pickup", "gate_up", "atm_deposit", "multiplier", "rise_tick", "multiplier_reach", "win"}) {
        const long first = firstAt(heard, name);
        EXPECT_GT(first, at) << name << " in " << heard;
        at = std::max(at, first);
    }
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "gate_up"), 1) << "one gate, one gate sound";
    // The column's top is heard and felt once: its fanfare and a success pulse (the win has its own).
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "multiplier_reach"), 1) << heard;
    EXPECT_EQ(std::count(r[3].begin(), r[3].end(), "success"), 2) << r[3];
    EXPECT_TRUE(musicPlaying());
}

TEST_F(SoundGame, TheSwitchSilencesTheGameAndTheTuneAndIsStoredForTheNextScene) {
    auto r = run("load 1\nwait 0.5\ntap SoundButton\nsounds\npref SoundActive\nobject soundDeactiveSprite\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], json::array()) << "switching off makes no sound";
    EXPECT_EQ(r[1]["value"], 0);
    EXPECT_TRUE(r[2]["active"].get<bool>());
    EXPECT_FALSE(musicPlaying());

    // The next scene starts silent, and a whole run stays so.
    r = run(std::string("reload\nwait 0.5\nobject soundActiveSprite\n") + kPlay + "sounds\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FALSE(r[0]["active"].get<bool>());
    ASSERT_EQ(r[1]["state"], "Win");
    EXPECT_EQ(r[2], json::array());
    EXPECT_FALSE(musicPlaying());

    // Switched on again, the switch's own tap is the first sound.
    r = run("load 1\nwait 0.5\ntap SoundButton\nsounds\npref SoundActive\n");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], json::array({"tap"}));
    EXPECT_EQ(r[1]["value"], 1);
    EXPECT_TRUE(musicPlaying());
}

TEST(SoundHeadless, OneLogLineSaysTheRunIsSilentAndTheSoundsAreStillListed) {
    TempFolder data;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", data.path().string(), "--script", "-"},
                                          "load 1\nwait 0.5\ntap OpenShop\nsounds\nlog\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = run.outLines();
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(json::parse(lines[0]), json::array({"tap"}));
    int soundLines = 0;
    for (const json& l : json::parse(lines[1])) {
        const std::string text = l["text"];
        if (text.rfind("Sound:", 0) != 0) continue;
        ++soundLines;
        EXPECT_EQ(l["level"], "info");
        EXPECT_NE(text.find("no audio device"), std::string::npos) << text;
    }
    EXPECT_EQ(soundLines, 1);
    EXPECT_EQ(run.err.find("Sound"), std::string::npos) << "nothing on the console: " << run.err;
}

}  // namespace
