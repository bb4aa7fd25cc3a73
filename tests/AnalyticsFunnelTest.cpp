// The funnel a designer reads from an analytics file: levels by level, rewarded requests
// by reason, interstitials; lines that are not events are named and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "TallstackProcess.h"
#include "platform/services/AnalyticsSdk.h"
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
    // Level 3 appears in custom events alone and gets no row: level_start, level_fail and
    // level_complete make the rows. The assert stops the test before at() could throw on an absent
    // level.
    ASSERT_EQ(f.levels.size(), 2u);
    EXPECT_EQ(f.levels.at(1).started, 1);
    EXPECT_EQ(f.levels.at(1).completed, 1);
    EXPECT_EQ(f.levels.at(2).started, 2);
    EXPECT_EQ(f.levels.at(2).failed, 1);
    EXPECT_EQ(f.levels.at(2).completed, 1);
    EXPECT_EQ(f.rewardedRequests, 3);
    EXPECT_EQ(f.rewardedByReason, (std::map<std::string, int>{{"Claim_x3", 1}, {"ShopClaim", 1}, {"Inc_Stack", 1}}));
    EXPECT_EQ(f.interstitialsShown, 1);
    EXPECT_EQ(f.interstitialsNotReady, 1);
    EXPECT_EQ(f.faults, (std::vector<std::string>{"line 7: not an analytics event", "line 19: a level event without a level"}));
    // The reasons do not print in the map's key order, which would put Inc_Stack before ShopClaim.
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
    // One line for each of the two faults in kFile; skipped lines do not change the exit status,
    // which stays 0.
    EXPECT_EQ(run.errLines().size(), 2u) << run.err;
    EXPECT_NE(run.err.find("line 7: not an analytics event; skipped"), std::string::npos) << run.err;

    // file() gives a path and nothing is written there, so the program finds no file to read.
    const TallstackRun missing = runTallstack({"--events", tmp.file("none.jsonl")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
}

// The file turns over at a fixed size: the newest events stay, in at most two files, and the
// funnel reads the older one first.
TEST(AnalyticsFunnel, TheFileTurnsOverAtItsSizeAndTheFunnelReadsBothFiles) {
    TempFolder tmp;
    const std::string file = tmp.file("analytics.jsonl"), older = tmp.file("analytics.1.jsonl");
    EXPECT_EQ(ts::AnalyticsSdk::olderFile(file), older);
    int events = 0;
    {
        // The inner block ends the SDK's life before the sizes are checked and the other process
        // opens the files.
        ts::AnalyticsSdk sdk;
        std::string error;
        ASSERT_TRUE(sdk.setFile(file, error)) << error;
        // Two turns: the first file's events are gone, the newest all kept.
        int turns = 0;
        // A turn shows as the file getting smaller from one event to the next. The event's index
        // doubles as its level, so the newest level is events - 1 at the end.
        for (uintmax_t last = 0; turns < 2; ++events) {
            sdk.levelStarted(events);
            const uintmax_t now = std::filesystem::file_size(file);
            turns += now < last;
            last = now;
        }
        for (int i = 0; i < 10; ++i, ++events) sdk.levelStarted(events);
    }
    const uintmax_t olderBytes = std::filesystem::file_size(older);
    // The file turns over once an event has taken it to the limit, so the older file is at least
    // that long and at most about one line longer.
    EXPECT_GE(olderBytes, ts::AnalyticsSdk::kRotateBytes);
    EXPECT_LT(olderBytes, ts::AnalyticsSdk::kRotateBytes + 200);
    EXPECT_LT(std::filesystem::file_size(file), 2000u);

    const TallstackRun run = runTallstack({"--events", file});
    ASSERT_EQ(run.status, 0) << run.err;
    const int kept = std::stoi(run.outLines().at(0).substr(std::string("events: ").size()));
    // The event that caused the turn is the last one in the older file, so the current file holds
    // just the ten written after the loop.
    EXPECT_EQ(kept, static_cast<int>(TallstackRun::lines(tmp.read("analytics.1.jsonl")).size()) + 10);
    // Two fillings of about n lines and ten more make events about 2n + 10, of which n + 10 are
    // kept; events / 2 + 20 is about n + 25, which leaves some slack.
    EXPECT_LT(kept, events / 2 + 20) << "the first file's events are gone";
    const std::vector<std::string> rows = run.outLines();
    EXPECT_EQ(rows.back(), "interstitials shown: 0 (not ready: 0)");
    // The newest level of all is the last row of the level table.
    bool newest = false;
    // rfind at position 0 tests how the row starts; the space after the number keeps level 12 from
    // matching a row for level 123.
    for (const std::string& r : rows) newest = newest || r.rfind(std::to_string(events - 1) + " ", 0) == 0;
    EXPECT_TRUE(newest);
}
