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
