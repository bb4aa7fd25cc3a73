// Quitting the real binary at every screen and panel: the scene's objects go while the
// engine is whole, so their last moments (a panel hiding itself as it is disabled) find it
// so. Run under the asan preset, a moment that reached a torn-down engine fails the exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TallstackProcess.h"

using nlohmann::json;

namespace {

const char* const kLevelStart = "load 1\nwait 1\n";
const char* const kBuiltFactory =
    "setpref int level 4\n"
    "setpref int FactoryObjspawnerLevel 1\n"
    "setpref int FactoryObjatmLevel 1\n"
    "setpref int FactoryButtonAB 0\n";
// Level 1 won straight down the middle with a small starting stack; the coin offer is up.
const char* const kWinLevelOne =
    "setpref float IncStackLevel 1\n"
    "load 1\nwait 1.5\ntap FirstTap\npress 0.5 0.3\nwait 30\nrelease\nwait 12\n";

struct QuitMoment {
    const char* name;
    std::string script;  // reaches the moment
    const char* shown;   // an object the moment shows
    bool emptyLevel = false;  // played on one level with nothing on it: the run is lost
};

}  // namespace

TEST(QuitSession, QuittingAtEveryScreenAndPanelEndsCleanly) {
    const QuitMoment moments[] = {
        {"TheSplash", "", "", false},
        {"TheLevelStart", kLevelStart, "FirstTap"},
        {"TheRun", std::string(kLevelStart) + "tap FirstTap\nwait 2\n", "progressionSlider"},
        {"TheLevelCompletePanel", kWinLevelOne, "levelCompletePanel"},
        {"ARewardedVideo", std::string(kWinLevelOne) + "ad rewarded finished\ntap GetCoinButtonAD\nwait 1\n",
         "TestAdScreen"},
        {"TheGameOverPanel", std::string(kLevelStart) + "tap FirstTap\nwait 12\n", "gameOverPanel", true},
        {"TheShop", std::string(kLevelStart) + "tap OpenShop\n", "shopScreen"},
        {"TheShopsMoneyPage", std::string(kLevelStart) + "tap OpenShop\ntap ShowCurrencyPage\n", "currency:gem"},
        {"TheDeveloperMenu", std::string(kLevelStart) + "press 0.5 0.94\nwait 2\nrelease\nframes 1\n", "developerMenu"},
        {"TheFactoryIntroduction", "setpref int level 2\n" + std::string(kLevelStart), "IntroBuildButton"},
        {"TheFactory", kBuiltFactory + std::string(kLevelStart), "CollectMoney"},
        {"TheWelcomeBackPanel",
         kBuiltFactory + std::string("setpref string LastTime 2000-01-01T00:00:00\n") + kLevelStart,
         "welcomeBackPanel"},
    };
    for (const QuitMoment& m : moments) {
        SCOPED_TRACE(m.name);
        TempFolder data;
        std::vector<std::string> args{"--headless", "--data-dir", data.file("data"), "--script", "-"};
        if (m.emptyLevel) {
            std::filesystem::create_directory(data.file("levels"));
            data.write("levels/level01.json", R"({ "trackLength": 60, "objects": [] })");
            args.insert(args.end(), {"--levels", data.file("levels")});
        }
        const std::string look = *m.shown ? std::string("object ") + m.shown + "\n" : "state\n";
        const TallstackRun run = runTallstack(args, m.script + look + "quit\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        const auto lines = run.outLines();
        ASSERT_EQ(lines.size(), 1u) << run.out;
        if (*m.shown) {
            EXPECT_TRUE(json::parse(lines[0])["active"]) << lines[0];
        }
    }
}
