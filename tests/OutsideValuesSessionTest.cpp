// The real binary with odd values from outside: a remote PlayerSpeed the game cannot play
// with, and a damaged saved level. Each level must still be played to its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TallstackProcess.h"
#include "TestEngine.h"
#include "services/DPManager.h"

namespace {

using nlohmann::json;

// The replies of a run, one JSON value per line.
std::vector<json> replies(const TallstackRun& run) {
    std::vector<json> out;
    for (const std::string& line : run.outLines()) out.push_back(json::parse(line));
    return out;
}

// Once the game scene is up (after a second), the bot plays the level for a minute of game
// time (about 25 s are needed at the default speed).
const char* const kBotPlays = "bot on\nwait 60\nstate\npref level\nquit\n";

// The bot plays level 1 with this remote configuration.
TallstackRun playWithRemote(TempFolder& tmp, const std::string& remoteJson) {
    const std::string remote = tmp.write("remote.json", remoteJson);
    return runTallstack({"--headless", "--data-dir", tmp.file("data"), "--remote-config", remote, "--script", "-"},
                        std::string("wait 1\n") + kBotPlays);
}

}  // namespace

TEST(OutsideValues, ARemotePlayerSpeedThatIsZeroNegativeOrHugeStillEndsTheLevel) {
    TestEngine engine;
    const std::string speedDefault = std::to_string(DPManager().PlayerSpeed);
    for (const char* speed : {"0", "-8", "41", "1000000"}) {
        SCOPED_TRACE(speed);
        TempFolder tmp;
        const TallstackRun run = playWithRemote(tmp, std::string(R"({"PlayerSpeed": )") + speed + "}");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto r = replies(run);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0]["state"], "Win");
        EXPECT_EQ(r[1]["value"], 1);
        EXPECT_NE(run.err.find(std::string("Design parameter \"PlayerSpeed\" is ") + speed +
                               ", outside 1 to 40; the default " + speedDefault + " is used"),
                  std::string::npos)
            << run.err;
    }
}

// Values the game gives a meaning to are played as sent, without a word in the log.
TEST(OutsideValues, RemoteValuesWithAMeaningArePlayedAsSent) {
    TempFolder tmp;
    const TallstackRun run =
        playWithRemote(tmp, R"({"FactoryButtonAB": 2, "KeepWalking": 2, "firstInterstitialLevel": 0,
            "IncrementalRewardedAB": 3, "Factory_Intro_Level": 0, "ContinueButtonDelay": 11, "SkinOfferLevels": "0,8",
            "PlayerSpeed": 40, "PlayerSensivity": 20000, "IncomeUpgradeValue": 0.01, "InterstitialInterval": 2147483647})");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["state"], "Win");
    EXPECT_EQ(run.err.find("Design parameter"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("List "), std::string::npos) << run.err;
}

TEST(OutsideValues, ANegativeSavedLevelPlaysTheFirstLevelAndTheWinStoresLevelOne) {
    TempFolder tmp;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", tmp.file("data"), "--script", "-"},
                                          std::string("wait 1\nsetpref int level -3\nreload\nstate\n") + kBotPlays);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]["level"], 0);
    EXPECT_EQ(r[1]["state"], "Win");
    EXPECT_EQ(r[2]["value"], 1);
    EXPECT_NE(run.err.find("Saved level -3 is out of range; level 1 is played"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Invalid Level Index"), std::string::npos) << run.err;
}

// -1e30 + 1 is -1e30: read as stored, each tap took a price and gave no level.
TEST(OutsideValues, AStoredUpgradeLevelOfMinusTenToTheThirtyPaysForRealLevels) {
    TempFolder tmp;
    const TallstackRun run =
        runTallstack({"--headless", "--data-dir", tmp.file("data"), "--script", "-"},
                     "wait 1\nsetpref float IncStackLevel -1e30\nsetpref int Coin 1000\nreload\nwait 1\n"
                     "tap StackButton\nframes 2\ntap StackButton\nframes 2\npref Coin\npref IncStackLevel\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["value"], 1000 - 200 - 550);
    EXPECT_EQ(r[1]["value"], 2.0);
    EXPECT_NE(run.err.find("stored \"IncStackLevel\" is -1e+30, not a whole number from 0 to 16777216; read as 0"),
              std::string::npos)
        << run.err;
}
