// A won level's reward across kill -9 of the real binary at every moment of its claim:
// the next start pays what the claim had not paid yet, once, with the coin fly.
#include <gtest/gtest.h>

#include "LiveTallstack.h"
#include "TallstackProcess.h"

using nlohmann::json;

namespace {

// Level 1 won straight down the middle with 100 coins and a small starting stack.
const char* const kWinLevelOne =
    "setpref int Coin 100\n"
    "setpref float IncStackLevel 1\n"
    "ad init\n"
    "wait 1.5\n"
    "tap FirstTap\n"
    "press 0.5 0.3\n"
    "wait 30\n"
    "release\n"
    "wait 12\n"
    "state\n";

struct KillMoment {
    const char* name;
    const char* script;  // run on the coin offer; the game is killed right after it
    int waiting;         // the reward left in the store at the kill, in hand scores
    int paid;            // the coins the level pays in all, in hand scores
};

struct RewardKill : ::testing::TestWithParam<KillMoment> {};

// A restart from the start scene into the game scene; replies: the state, the coin fly,
// the waiting reward.
std::vector<json> restart(const TempFolder& tmp) {
    const TallstackRun run = runTallstack({"--headless", "--data-dir", tmp.file("data"), "--script", "-"},
                                          "ad init\nwait 0.2\nstate\nobject CoinParticle\npref PendingLevelReward\n");
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<json> replies;
    for (const std::string& line : run.outLines()) replies.push_back(json::parse(line));
    return replies;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    EveryMomentOfTheClaim, RewardKill,
    ::testing::Values(KillMoment{"OnTheCoinOffer", "", 1, 1},
                      KillMoment{"DuringTheVideo", "ad rewarded finished\ntap GetCoinButtonAD\nwait 2\n", 1, 1},
                      KillMoment{"BeforeAFinishedVideoPays", "ad rewarded finished\ntap GetCoinButtonAD\nwait 5.5\n", 3, 3},
                      KillMoment{"AfterTheTripledClaimPaid", "ad rewarded finished\ntap GetCoinButtonAD\nwait 6.5\n", 0, 3},
                      KillMoment{"BeforeThePlainClaimPays", "wait 2.5\ntap GetCoinNoThanksButton\nwait 0.5\n", 1, 1},
                      KillMoment{"AfterThePlainClaimPaid", "wait 2.5\ntap GetCoinNoThanksButton\nwait 1.5\n", 0, 1},
                      KillMoment{"AfterASkippedVideoPaid", "ad rewarded skipped\ntap GetCoinButtonAD\nwait 4.5\n", 0, 1},
                      KillMoment{"OnTheNextLevel", "wait 2.5\ntap GetCoinNoThanksButton\nwait 4\n", 0, 1}),
    [](const ::testing::TestParamInfo<KillMoment>& info) { return std::string(info.param.name); });

TEST_P(RewardKill, TheNextStartPaysWhatTheClaimHadNotPaidOnceWithTheCoinFly) {
    const KillMoment& m = GetParam();
    TempFolder tmp;
    int64_t hand = 0;
    {
        LiveTallstack game({"--headless", "--data-dir", tmp.file("data"), "--script", "-"});
        const json won = game.ask(kWinLevelOne);
        ASSERT_EQ(won["state"], "Win") << won;
        hand = static_cast<int64_t>(won["handScore"].get<double>());
        ASSERT_GT(hand, 0);
        const json waiting = game.ask(std::string(m.script) + "pref PendingLevelReward\n");
        EXPECT_EQ(waiting["value"], m.waiting ? json(hand * m.waiting) : json(nullptr));
        game.kill9();
    }

    const auto first = restart(tmp);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]["level"], 1);
    EXPECT_EQ(first[0]["coins"], 100 + hand * m.paid);
    EXPECT_EQ(first[1]["active"], m.waiting != 0);  // the coins fly in when the start pays them
    EXPECT_TRUE(first[2]["value"].is_null());

    const auto second = restart(tmp);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0]["coins"], 100 + hand * m.paid);
    EXPECT_FALSE(second[1]["active"]);
}
