#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "TallstackProcess.h"
#include "app/BotReport.h"
#include "app/LevelRules.h"
#include "bot/BotPlanner.h"
#include "bot/HumanHand.h"

namespace {

// A runner at z 0 carrying a short row (window up to about z 6), hand in the middle.
BotView shortRow(float handX = 0.0f) {
    BotView v;
    v.handX = handX;
    v.carried = 10;
    v.followFactor = 0.36f;
    return v;
}

BotBill cash(float x, float z) { return {x, z, 1.0f}; }
BotZone zone(BotZone::Kind kind, float minX, float maxX, float z) { return {minX, maxX, z - 0.15f, z + 0.15f, kind}; }

TEST(BotPlanner, AimsTheRowAtTheLooseBills) {
    BotPlanner p;
    // Within picking reach of them, no further than needed.
    EXPECT_NEAR(p.target(shortRow(), {}, {cash(2.0f, 5.0f), cash(2.0f, 6.0f), cash(2.0f, 7.0f)}), 1.3f, 0.06f);
    EXPECT_NEAR(p.target(shortRow(), {}, {cash(-2.0f, 5.0f), cash(-2.0f, 6.0f)}), -1.3f, 0.06f);
}

TEST(BotPlanner, KeepsTheRowClearOfAnObstacleAheadEvenForBillsBehindIt) {
    BotPlanner p;
    const float x = p.target(shortRow(1.5f), {zone(BotZone::Obstacle, 0.4f, 2.6f, 5.0f)},
                             {cash(1.5f, 5.5f), cash(1.5f, 6.0f), cash(1.5f, 6.5f)});
    EXPECT_LT(x, 0.4f - 0.4f);
}

TEST(BotPlanner, TakesTheUpgradeSideOfAGatePair) {
    BotPlanner p;
    const std::vector<BotZone> gates = {zone(BotZone::Upgrade, -3.0f, 0.0f, 4.0f),
                                        zone(BotZone::Downgrade, 0.0f, 3.0f, 4.0f)};
    EXPECT_LT(p.target(shortRow(), gates, {}), -0.2f);
    BotView gold = shortRow();
    gold.downgradeLoss = 1.0f;
    // A gold row keeps a bill's width and more away from a downgrade gate.
    EXPECT_GE(std::fabs(p.target(gold, {zone(BotZone::Downgrade, -1.2f, 1.2f, 4.0f)}, {})), 1.6f + 0.3f - 1e-4f);
}

TEST(BotPlanner, DoesNotSweepTheRowThroughAnObstacleForAFewBills) {
    BotPlanner p;
    // Bills beyond the obstacle on the far side are not worth cutting the row for.
    const float x = p.target(shortRow(-2.0f), {zone(BotZone::Obstacle, -1.0f, 0.5f, 5.0f)},
                             {cash(2.0f, 5.0f), cash(2.0f, 5.5f)});
    EXPECT_LT(x, -1.0f - 0.4f);
}

TEST(BotPlanner, AnAtmAheadOfTheRowBanksButOneItsFrontHasPassedCutsIt) {
    // The row's front is at z 5: bills just beyond an ATM on the right.
    const std::vector<BotBill> bills = {cash(1.5f, 9.0f), cash(1.5f, 9.5f), cash(1.5f, 10.0f)};
    BotPlanner ahead;
    EXPECT_GT(ahead.target(shortRow(), {zone(BotZone::Bank, 1.0f, 2.6f, 8.0f)}, bills), 0.7f);
    // Passed by the front, only a bill further in can touch it: that bill cuts the row.
    BotPlanner passed;
    EXPECT_LT(passed.target(shortRow(), {zone(BotZone::Bank, 1.0f, 2.6f, 4.0f)}, bills), 1.0f - 0.4f);
}

TEST(BotPlanner, WindowGrowsWithTheRow) {
    BotView v = shortRow();
    const float ten = BotPlanner::windowEnd(v);
    v.carried = 60;
    v.followFactor = 0.6f;
    EXPECT_GT(BotPlanner::windowEnd(v), ten + 25.0f);
    v.carried = 0;
    EXPECT_FLOAT_EQ(BotPlanner::windowEnd(v), 0.5f);
}

TEST(HumanHand, ActsOnTheWishOfAQuarterSecondAgoALittleOffAndTheSameForTheSameSeed) {
    HumanHand a(7), b(7), other(8);
    bool differs = false;
    for (int frame = 0; frame < 120; ++frame) {
        const double now = frame / 60.0;
        // The player wants the hand at x 0 for the first second, then at x 2.
        const float wish = now < 1.0 ? 0.0f : 2.0f;
        const float x = a.aim(wish, now);
        EXPECT_EQ(x, b.aim(wish, now)) << "frame " << frame;
        differs = differs || x != other.aim(wish, now);
        const float seen = now < 1.0 + HumanHand::kReaction - 1e-6 ? 0.0f : 2.0f;
        EXPECT_LE(std::fabs(x - seen), HumanHand::kAimNoise) << "frame " << frame;
    }
    EXPECT_TRUE(differs) << "another seed slips otherwise";
}

TEST(BotPlanner, APersonPlansOnlyWithWhatTheScreenShows) {
    // Bills on the right beyond sight, on the left within it.
    BotView v = shortRow();
    v.sightZ = 8.0f;
    BotPlanner p;
    EXPECT_LT(p.target(v, {}, {cash(-2.0f, 7.0f), cash(2.0f, 12.0f), cash(2.0f, 12.5f), cash(2.0f, 13.0f)}), -1.0f);
}

// The longest empty stretch of each row of the printed bot report, and where it began.
struct ReportRow {
    float empty = 0, emptyZ = 0;
};

std::vector<ReportRow> parseReport(const std::string& out) {
    std::vector<ReportRow> rows;
    for (const std::string& line : TallstackRun::lines(out)) {
        ReportRow r;
        int level = 0;
        // The name may hold spaces: it sits in a fixed 22-character column.
        if (line.size() < 30 || std::sscanf(line.c_str(), "%d", &level) != 1) continue;
        if (std::sscanf(line.c_str() + 29, "%*7s %*f %*f %*fx %*d %*d %*fs %fs at z %f", &r.empty, &r.emptyZ) != 2)
            continue;
        rows.push_back(r);
    }
    return rows;
}

// The designed levels keep the rules of the one table --check-content asks, as the bot
// plays them here in process.
TEST(DesignedLevels, KeepTheLevelRulesAndBringTheIdeasInTheirOrder) {
    std::vector<BotReportRow> rows;
    std::string error;
    ASSERT_TRUE(playBotReport(TALLSTACK_SOURCE_DIR "/content/levels", TALLSTACK_SOURCE_DIR "/content", rows, error))
        << error;
    ASSERT_EQ(rows.size(), 30u);
    for (const LevelRuleFault& f : checkLevelRules(rows, designedFirstUpgradePrice()))
        ADD_FAILURE() << f.fault.format(f.file);
    // The rules ask for the ideas by a level; docs/levels.md tells which level of the
    // designed set brings each, and the levels after them are tuned for it.
    const auto first = [&rows](int LevelRunResult::*count) {
        for (const BotReportRow& r : rows)
            if (r.steered.*count > 0) return r.level;
        return 0;
    };
    EXPECT_EQ(first(&LevelRunResult::atms), 2);
    EXPECT_EQ(first(&LevelRunResult::obstacles), 3);
}

// The measurement itself: a level whose bills end early leaves the rest of the run empty,
// and the first ATM and obstacle are found wherever they come.
TEST(BotReport, MeasuresTheEmptyStretchAndFindsTheFirstAtmAndObstacle) {
    TempFolder dir;
    dir.write("a.json", R"({ "trackLength": 200, "objects": [ { "type": "billLine", "x": 0, "z": 8, "count": 30 } ] })");
    dir.write("b.json", R"({ "trackLength": 100, "objects": [ { "type": "billLine", "x": -2, "z": 8, "count": 60 },
        { "type": "atm", "x": 1.8, "z": 40 }, { "type": "card", "x": 1.7, "z": 70 },
        { "type": "upgradeGate", "x": -1.5, "z": 96, "width": 3 } ] })");
    const TallstackRun run = runTallstack({"--bot-report", dir.path().string()});
    const std::vector<ReportRow> rows = parseReport(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out << run.err;
    // Empty from the moment the front of the row passes the last bill (z 37), the runner
    // some 15 units behind, to the finish line (z 204) at 8 units a second.
    EXPECT_GT(rows[0].empty, (204.0f - 37.0f) / 8.0f) << run.out;
    EXPECT_LT(rows[0].emptyZ, 60.0f) << run.out;
    // Bills all the way, then the gate under the row until the runner passes it.
    EXPECT_LE(rows[1].empty, 1.5f) << run.out;
    EXPECT_NE(run.out.find("first ATM: level 2\nfirst obstacle: level 2\n"), std::string::npos) << run.out;
}

TEST(BotCommand, PlaysTheLoadedLevelToItsEnd) {
    TempFolder data;
    const TallstackRun run = runTallstack({"--headless", "--data-dir", data.path().string(), "--script", "-"},
                                          "setpref int level 0\nload 1\nbot on\nstate\nwait 45\nstate\nbot off\n"
                                          "bot sideways\nbot on 3\nbot human x\nload 1\nbot human 3\nstate\nwait 45\n"
                                          "state\n");
    std::vector<nlohmann::json> replies;
    for (const std::string& line : run.outLines()) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) replies.push_back(j);
    }
    ASSERT_GE(replies.size(), 3u) << run.out << run.err;
    EXPECT_EQ(replies[0]["bot"], "on");
    EXPECT_EQ(replies[1]["state"], "Win") << replies[1];
    EXPECT_GT(replies[1]["handScore"].get<float>(), 100.0f);
    EXPECT_NE(replies[2].value("error", ""), "") << "bot sideways is refused";
    ASSERT_EQ(replies.size(), 7u) << run.out << run.err;
    EXPECT_NE(replies[3].value("error", ""), "") << "only the human takes a seed";
    EXPECT_NE(replies[4].value("error", ""), "") << "a seed is a whole number";
    EXPECT_EQ(replies[5]["bot"], "human");
    EXPECT_EQ(replies[6]["state"], "Win") << replies[6];
    EXPECT_GT(replies[6]["handScore"].get<float>(), 50.0f);
}

}  // namespace
