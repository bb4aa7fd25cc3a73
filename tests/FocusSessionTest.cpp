// The app in the background, through the real binary: a run waits while the app has no
// focus, and the factory pays the time away at every return to the front, once, whatever
// comes between (kills, reloads, clock moves).
#include <gtest/gtest.h>

#include <memory>

#include "LiveTallstack.h"
#include "TallstackProcess.h"

using nlohmann::json;

TEST(FocusSession, ARunWaitsWithoutFocusAndGoesOnWhereItWas) {
    TempFolder data;
    LiveTallstack game({"--headless", "--data-dir", data.path().string(), "--script", "-"});
    game.ask("clearprefs\nload 1\nwait 1\nbot on\nwait 3\nsounds\n");
    const json running = game.ask("state\n");
    ASSERT_EQ(running["state"], "Play") << running;
    const json away = game.ask("focus false\nframes 120\nstate\n");
    EXPECT_EQ(away["player"], running["player"]);
    EXPECT_EQ(away["time"], running["time"]);
    EXPECT_EQ(game.ask("sounds\n"), json::array());
    const json back = game.ask("focus true\nframes 60\nstate\n");
    EXPECT_EQ(back["state"], "Play");
    EXPECT_GT(back["player"][2].get<double>(), running["player"][2].get<double>());
    EXPECT_NEAR(back["time"].get<double>() - running["time"].get<double>(), 1.0, 1e-3);
}

namespace {

// A built spawner (one item worth 1 a second) and a level-5 ATM with room for days; the
// level start opens the factory and the tap empties its ATM into the wallet.
const char* const kBuilt =
    "clearprefs\n"
    "setpref int level 4\n"
    "setpref int FactoryObjspawnerLevel 1\n"
    "setpref int FactoryObjatmLevel 5\n"
    "setpref int FactoryButtonAB 0\n";
const char* const kVisitAndCollect = "load 1\nwait 1\ntap CollectMoney\nwait 2\n";
const char* const kKill = "kill";  // kill -9, then the game starts again on the same folder

}  // namespace

TEST(FocusSession, TimeAwayIsPaidAtEveryReturnOnceWhateverComesBetween) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // between a first visit and the last one
        int seconds;                     // the time away that must be paid, in coins
    };
    const Case cases[] = {
        {"TwoHoursInTheBackground", {"focus false\nclock 3600\nfocus true\nwait 1\nfocus false\nclock 3600\nfocus true\n"}, 7200},
        {"BackgroundThenReload", {"focus false\nclock 3600\nfocus true\nreload\nwait 1\n"}, 3600},
        {"BackgroundThenKilledInFront", {"focus false\nclock 3600\nfocus true\nwait 1\n", kKill, "clock 3600\n"}, 3600},
        {"KilledInTheBackground", {"focus false\n", kKill, "clock 3600\n"}, 3600},
        {"ClockBackWhileAway", {"focus false\nclock -3600\nfocus true\nfocus false\nclock 3600\nfocus true\n"}, 0},
        {"ForwardAndBackTwice",
         {"focus false\nclock 3600\nfocus true\nfocus false\nclock -3600\nfocus true\nfocus false\nclock 3600\nfocus true\n"},
         3600},
        // The factory is closed during a run: its time counts as time away, the background's too.
        {"BackgroundTwiceInARun",
         {"tap FirstTap\nwait 1\nfocus false\nclock 600\nfocus true\nwait 1\nfocus false\nclock 600\nfocus true\n"},
         1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        const std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--script", "-"};
        auto game = std::make_unique<LiveTallstack>(args);
        const json start = game->ask(std::string(kBuilt) + kVisitAndCollect + "state\n");
        const int before = start["coins"].get<int>();
        for (const std::string& step : c.steps) {
            if (step == kKill) {
                game.reset();
                game = std::make_unique<LiveTallstack>(args);
            } else {
                game->ask(step + "state\n");  // every line has run before a kill
            }
        }
        const json end = game->ask(std::string(kVisitAndCollect) + "state\n");
        // A few seconds of frames pass in front as well, at one coin a second.
        EXPECT_GE(end["coins"].get<int>() - before, c.seconds);
        EXPECT_LE(end["coins"].get<int>() - before, c.seconds + 15);
    }
}

// Back from an hour away to the factory on screen, the welcome-back panel greets the player
// with the full ATM; back to a run, nothing covers it.
TEST(FocusSession, AReturnToTheFactoryOnScreenIsWelcomedBackAndOneToARunIsNot) {
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "in a run" : "at the factory");
        TempFolder data;
        LiveTallstack game({"--headless", "--data-dir", data.path().string(), "--script", "-"});
        const std::string start = std::string(kBuilt) + "setpref int FactoryObjatmLevel 1\nload 1\nwait 1\n" +
                                  (inRun ? "tap FirstTap\nwait 1\n" : "");
        const json atStart = game.ask(start + "object welcomeBackPanel\n");
        EXPECT_FALSE(atStart["active"]);
        const json back = game.ask("focus false\nclock 3600\nfocus true\nframes 1\nobject welcomeBackPanel\n");
        EXPECT_EQ(back["active"], !inRun);
    }
}
