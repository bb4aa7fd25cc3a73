// The funnel a designer reads from an analytics file: levels by level, rewarded requests
// by reason, interstitials; lines that are not events are named and skipped.
#include <gtest/gtest.h>

#include <sstream>

#include "TallstackProcess.h"
#include "services/AnalyticsFunnel.h"

namespace {

const char* const kFile =
    R"({"kind":"social","name":"activate_app","level":null,"data":null,"time":0.0}
{"kind":"level_start","name":"","level":1,"data":null,"time":1.0}
{"kind":"custom","name":"atm_collected","level":1,"data":"12","time":9.0}
{"kind":"level_complete","name":"","level":1,"data":null,"time":9.0}
{"kind":"custom","name":"rw_ad_impression","level":1,"data":null,"time":10.0}
{"kind":"custom","name":"rw_Claimx3_Tapped","level":1,"data":null,"time":10.0}
not json at all

{"kind":"level_start","name":"","level":2,"data":null,"time":20.0}
{"kind":"level_fail","name":"","level":2,"data":null,"time":30.0}
{"kind":"custom","name":"ReplayButton","level":2,"data":null,"time":31.0}
{"kind":"level_start","name":"","level":2,"data":null,"time":32.0}
{"kind":"level_complete","name":"","level":2,"data":null,"time":40.0}
{"kind":"custom","name":"interReady","level":2,"data":null,"time":41.0}
{"kind":"custom","name":"rw_ShopClaim_Tapped","level":3,"data":"ch_lady","time":50.0}
{"kind":"custom","name":"rw_ad_impression","level":3,"data":null,"time":50.0}
{"kind":"custom","name":"rw_ad_impression","level":3,"data":null,"time":55.0}
{"kind":"custom","name":"rw_Stack_Tapped","level":3,"data":null,"time":55.0}
{"kind":"level_start","name":"","data":null,"time":56.0}
{"kind":"custom","name":"interNotReady","level":3,"data":null,"time":60.0}
)";

}  // namespace

TEST(AnalyticsFunnel, CountsLevelsRewardedReasonsAndInterstitialsAndNamesTheLinesItSkips) {
    std::istringstream in(kFile);
    const AnalyticsFunnel f = AnalyticsFunnel::read(in);
    EXPECT_EQ(f.events, 17);
    // Custom events do not open a level row, so level 3 has none. The size is asserted first
    // because at() throws for an absent level.
    ASSERT_EQ(f.levels.size(), 2u);
    EXPECT_EQ(f.levels.at(1).started, 1);
    EXPECT_EQ(f.levels.at(1).completed, 1);
    EXPECT_EQ(f.levels.at(2).started, 2);
    EXPECT_EQ(f.levels.at(2).failed, 1);
    EXPECT_EQ(f.levels.at(2).completed, 1);
    EXPECT_EQ(f.rewardedRequests, 3);
    // Reasons are not the raw event names: rw_Claimx3_Tapped is reported as Claim_x3 and
    // rw_Stack_Tapped as Inc_Stack.
    EXPECT_EQ(f.rewardedByReason, (std::map<std::string, int>{{"Claim_x3", 1}, {"ShopClaim", 1}, {"Inc_Stack", 1}}));
    EXPECT_EQ(f.interstitialsShown, 1);
    EXPECT_EQ(f.interstitialsNotReady, 1);
    EXPECT_EQ(f.faults, (std::vector<std::string>{"line 7: not an analytics event", "line 19: a level event without a level"}));
    // The whole text is compared, so column widths count. The reasons are not printed in the map's
    // key order, where Inc_Stack would come before ShopClaim.
    EXPECT_EQ(f.text(),
              "events: 17\n"
              "\n"
              "level     started  completed   failed\n"
              "1               1          1        0\n"
              "2               2          1        1\n"
              "\n"
              "rewarded requests: 3\n"
              "  Claim_x3                1\n"
              "  ShopClaim               1\n"
              "  Inc_Stack               1\n"
              "\n"
              "interstitials shown: 1 (not ready: 1)\n");
}

TEST(AnalyticsFunnel, TheEventsFlagPrintsTheFunnelAndRefusesAMissingFile) {
    TempFolder tmp;
    const TallstackRun run = runTallstack({"--events", tmp.write("analytics.jsonl", kFile)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.outLines().at(0), "events: 17");
    // Skipped lines do not fail the run: each of the two faults gives one line on stderr while the
    // exit status stays 0.
    EXPECT_EQ(run.errLines().size(), 2u) << run.err;
    EXPECT_NE(run.err.find("line 7: not an analytics event; skipped"), std::string::npos) << run.err;

    const TallstackRun missing = runTallstack({"--events", tmp.file("none.jsonl")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
}
