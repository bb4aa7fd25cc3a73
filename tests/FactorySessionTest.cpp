// A player's first days with the factory, through the real binary and its automation
// protocol: the level bot wins levels 1 to 3, the factory is introduced at level 3 and the
// spawner built, the player leaves; an hour later the app starts again and the ATM pays
// out its capacity.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TallstackProcess.h"

using nlohmann::json;

namespace {

// Wins the level on screen with the bot and moves on with the plain claim. The interstitial
// the next-level step shows covers the screen for 3 s of the next level.
std::string winLevel() {
    return "bot on\n"
           "wait 90\n"
           "bot off\n"
           "tap GetCoinNoThanksButton\n"
           "wait 9\n";
}

std::vector<json> replies(const TallstackRun& run) {
    std::vector<json> out;
    for (const std::string& line : run.outLines()) out.push_back(json::parse(line));
    return out;
}

}  // namespace

TEST(FactorySession, IntroducedAtLevelThreeBuiltAndAnHourLaterItPaysItsCapacity) {
    TempFolder data;
    const std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--script", "-"};

    const TallstackRun first = runTallstack(args, "clearprefs\nload 1\n" + winLevel() + winLevel() +
                                                      "state\n"
                                                      "object IntroBuildButton\n"
                                                      "object canvas:spawner\n"
                                                      "tap IntroBuildButton\n"
                                                      "object levelText:spawner\n"
                                                      "object canvas:spawner\n" +
                                                      winLevel() +
                                                      "state\n"
                                                      "pref FactoryObjspawnerLevel\n"
                                                      "focus false\n"
                                                      "quit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto r1 = replies(first);
    ASSERT_EQ(r1.size(), 7u) << first.out;
    EXPECT_EQ(r1[0]["level"], 2);  // two levels won: the displayed level 3
    EXPECT_TRUE(r1[1]["active"]) << "the introduction shows the build button";
    EXPECT_FALSE(r1[2]["active"]) << "and hides the level-up cards";
    EXPECT_EQ(r1[3]["text"], "LEVEL 1");
    EXPECT_TRUE(r1[4]["active"]);
    EXPECT_EQ(r1[5]["level"], 3);
    EXPECT_EQ(r1[6]["value"], 1);

    const TallstackRun second = runTallstack(args,
                                             "clock 3600\n"
                                             "load 1\n"
                                             "wait 1\n"
                                             "pref Coin\n"
                                             "object atmTxt\n"
                                             "object AtmError\n"
                                             "tap CollectMoney\n"
                                             "wait 2\n"
                                             "pref Coin\n"
                                             "pref factory_moneyatm\n");
    ASSERT_EQ(second.status, 0) << second.out;
    const auto r2 = replies(second);
    ASSERT_EQ(r2.size(), 5u) << second.out;
    EXPECT_EQ(r2[1]["text"], "100/100");  // an hour at one item a second, capped by the level-1 ATM
    EXPECT_TRUE(r2[2]["active"]);
    EXPECT_EQ(r2[3]["value"].get<int>() - r2[0]["value"].get<int>(), 100);
    EXPECT_EQ(r2[4]["value"], 0);
}

namespace {

// A player past the introduction with a built spawner (one item a second worth 1) and an ATM
// of the given level, in the given factory variant.
std::string builtFactory(int atmLevel, int variant = 0) {
    return "clearprefs\n"
           "setpref int level 4\n"
           "setpref int FactoryObjspawnerLevel 1\n"
           "setpref int FactoryObjatmLevel " +
           std::to_string(atmLevel) +
           "\n"
           "setpref int FactoryButtonAB " +
           std::to_string(variant) + "\n";
}

// A level start that opens the factory (variant 0 opens it by itself) and collects the ATM.
const char* kVisitAndCollect = "load 1\nwait 1\ntap CollectMoney\nwait 2\n";

}  // namespace

TEST(FactorySession, EarningsShownAtAnOpeningOutliveAWonLevelAndAQuitInBothVariants) {
    struct Variant {
        int number;
        std::string open;  // how the player opens the factory at a level start
    };
    for (const Variant& v : {Variant{0, "load 1\n"}, Variant{1, "load 1\nwait 1\ntap OpenFactory\n"}}) {
        SCOPED_TRACE(v.number);
        TempFolder data;
        const std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--script", "-"};
        // Saved an hour ago: the next opening shows a full level-1 ATM.
        const std::string away = builtFactory(1, v.number) + "clock -3600\nload 1\nwait 1\nfocus false\nclock 3600\nfocus true\n";
        const std::string play = v.number == 0 ? winLevel() : "";  // the button variant: straight to the quit
        const TallstackRun first =
            runTallstack(args, away + v.open + "wait 1\nobject atmTxt\n" + play + "object atmTxt\nquit\n");
        ASSERT_EQ(first.status, 0) << first.out;
        const auto r1 = replies(first);
        ASSERT_EQ(r1.size(), 2u) << first.out;
        EXPECT_EQ(r1[0]["text"], "100/100");
        EXPECT_EQ(r1[1]["text"], "100/100");

        const TallstackRun second = runTallstack(args, v.open + "wait 1\nobject atmTxt\n");
        ASSERT_EQ(second.status, 0) << second.out;
        const auto r2 = replies(second);
        ASSERT_EQ(r2.size(), 1u) << second.out;
        EXPECT_EQ(r2[0]["text"], "100/100");
    }
}

TEST(FactorySession, ClockChangesPayOnlyTheTimeThatPassedPastTheLastStamp) {
    struct Case {
        const char* name;
        std::string moves;  // between a first visit and the state read at the end
        int least, most;    // coins collected in all
    };
    const std::string hourThereAndBack = "clock 3600\n" + std::string(kVisitAndCollect) + "clock -3600\n" +
                                         kVisitAndCollect;
    const Case cases[] = {
        // The stamp stays a day ahead while the clock is behind; forward again, a few real seconds count.
        {"BackADayThenForward", "clock -86400\n" + std::string(kVisitAndCollect) + "clock 86400\n" + kVisitAndCollect,
         0, 10},
        // The hour counts once: back again, the stamp waits for the clock to catch up.
        {"AnHourForwardAndBackThreeTimes", hourThereAndBack + hourThereAndBack + hourThereAndBack, 3600, 3610},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        const TallstackRun run =
            runTallstack({"--headless", "--data-dir", data.path().string(), "--script", "-"},
                         builtFactory(5) + kVisitAndCollect + c.moves + "state\n");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto r = replies(run);
        ASSERT_EQ(r.size(), 1u) << run.out;
        EXPECT_GE(r[0]["coins"].get<int>(), c.least);
        EXPECT_LE(r[0]["coins"].get<int>(), c.most);
    }
}

TEST(FactorySession, SavedTimesNoClockCouldWriteCountNoTimeAndNeverOverflow) {
    struct Case {
        const char* lastTime;
        bool keptAsItIs;  // a stamp from the future stays; a damaged one is replaced and reported
    };
    const Case cases[] = {
        {"9999-01-01T00:00:00", true},
        {"2262-04-12T00:00:00", true},  // past what a nanosecond time point holds
        {"0000-01-01T00:00:00", false},
        {"1969-12-31T23:59:59", false},
        {"5/1/2024 1:45:07 PM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTime);
        TempFolder data;
        const TallstackRun run = runTallstack({"--headless", "--data-dir", data.path().string(), "--script", "-"},
                                              builtFactory(1) + "setpref int factory_moneyatm 7\n"
                                                                "setpref string LastTime \"" +
                                                  c.lastTime + "\"\nload 1\nwait 1\nobject atmTxt\npref LastTime\n");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto r = replies(run);
        ASSERT_EQ(r.size(), 2u) << run.out;
        EXPECT_EQ(r[0]["text"], "7/100");
        EXPECT_EQ(r[1]["value"] == c.lastTime, c.keptAsItIs);
        EXPECT_EQ(run.err.find("\"LastTime\" is") == std::string::npos, c.keptAsItIs) << run.err;
    }
}

TEST(FactorySession, ClockAndWaitRefuseWhatTheyCannotHold) {
    TempFolder data;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", data.path().string(), "--script", "-"},
                                          "clock 1e10\n"
                                          "clock -1e10\n"
                                          "clock 3e9\n"
                                          "clock 3e9\n"  // two together are more than a century
                                          "wait 1e300\n"
                                          "wait 2000000\n"
                                          "state\n");
    EXPECT_EQ(run.status, 1);
    const auto r = replies(run);
    ASSERT_EQ(r.size(), 6u) << run.out;
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(r[i]["error"].get<std::string>().rfind("clock: ", 0), 0u) << r[i];
        EXPECT_NE(r[i]["error"].get<std::string>().find("100 years"), std::string::npos) << r[i];
    }
    EXPECT_EQ(r[2]["line"], 4);
    EXPECT_EQ(r[3]["error"], "usage: wait S (seconds, 0 to 1000000)");
    EXPECT_EQ(r[4]["error"], "usage: wait S (seconds, 0 to 1000000)");
    EXPECT_EQ(r[5]["frame"], 0);
}
