// The splash from a player's side, through the real binary: a tap while it is up (over the
// start scene, in the game scene's first frame, or while the game scene still ignores taps)
// starts nothing, and the first tap after it lifts starts the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TallstackProcess.h"

using nlohmann::json;

namespace {

// A tap in the middle of the lower half: the run's drag area, clear of every button.
const std::string kTap = "press 0.5 0.3\nframes 1\nrelease\nframes 1\n";

}  // namespace

TEST(StartSplash, ATapWhileItIsUpStartsNothingAndTheFirstTapAfterItStartsTheRun) {
    TempFolder tmp;
    // The network starts when the script says, so each tap lands where it is meant to.
    const std::string settings = tmp.write("settings.json", R"({"testAds": {"initDelaySeconds": -1}})");
    const std::string look = "state\nobject loadingScreen\n";
    const TallstackRun run = runTallstack(
        {"--headless", "--data-dir", tmp.file("data"), "--settings", settings, "--script", "-"},
        "frames 5\n" + kTap + look +            // over the start scene
            "ad init\nframes 1\n" + kTap + look +  // the game scene's first frame, before its starts
            "frames 6\n" + kTap + look +           // while it dresses the runner, UI input off
            "wait 0.5\nstate\nevents\n" + kTap + "state\nevents\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::vector<json> r;
    for (const std::string& line : run.outLines()) r.push_back(json::parse(line));
    ASSERT_EQ(r.size(), 10u) << run.out;

    const struct {
        const char* moment;
        int scene;
    } kUnderTheSplash[] = {{"over the start scene", 0}, {"in the game scene's first frame", 1}, {"while the runner is dressed", 1}};
    for (size_t i = 0; i < std::size(kUnderTheSplash); ++i) {
        SCOPED_TRACE(kUnderTheSplash[i].moment);
        const json& state = r[2 * i];
        EXPECT_EQ(state["scene"], kUnderTheSplash[i].scene);
        EXPECT_NE(state["state"], "Play");
        EXPECT_TRUE(r[2 * i + 1]["active"]) << "the splash is up";
    }

    EXPECT_TRUE(r[6]["uiInput"]);
    EXPECT_EQ(r[6]["state"], "Pause");
    for (const json& e : r[7]) EXPECT_NE(e["kind"], "level_start") << "a level started under the splash";
    EXPECT_EQ(r[8]["state"], "Play");
    ASSERT_EQ(r[9].size(), 1u) << r[9];
    EXPECT_EQ(r[9][0]["kind"], "level_start");
}
