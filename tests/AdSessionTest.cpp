// Ten levels played by the level bot through the real binary, with the player's ad and
// shop choices scripted (tests/sessions/ten-levels.txt): its analytics file must match
// tests/sessions/ten-levels.events event for event, and the funnel must read it back.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TallstackProcess.h"
#include "services/AnalyticsFunnel.h"

namespace {

const std::string kSessions = TALLSTACK_SOURCE_DIR "/tests/sessions/";

// "kind [name] [level] [data as JSON]", as the golden file writes an event.
std::string brief(const nlohmann::json& e) {
    // A level or data that is null is left out, as is an empty name. A custom event named
    // atm_collected with level 5 and the string 7 as data becomes custom atm_collected 5 "7", as
    // dump keeps a JSON string's quotes.
    std::string s = e.at("kind").get<std::string>();
    if (e.at("name").is_string() && !e.at("name").get<std::string>().empty()) s += " " + e.at("name").get<std::string>();
    if (!e.at("level").is_null()) s += " " + std::to_string(e.at("level").get<int>());
    if (!e.at("data").is_null()) s += " " + e.at("data").dump();
    return s;
}

std::vector<std::string> goldenEvents(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    // Blank lines and lines starting with # are dropped, so the golden file can carry notes
    // without changing the comparison.
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') lines.push_back(l);
    return lines;
}

}  // namespace

TEST(AdSession, TenLevelsLeaveTheAnalyticsFileTheRulesPrescribe) {
    TempFolder tmp;
    // The fixed seed and the script make the run repeatable, which an exact comparison of events
    // depends on; the temporary data folder keeps earlier saves out of it.
    const TallstackRun run =
        runTallstack({"--headless", "--seed", "1", "--data-dir", tmp.file("data"), "--script", kSessions + "ten-levels.txt"});
    ASSERT_EQ(run.status, 0) << run.out;

    const std::string file = tmp.file("data/analytics.jsonl");
    std::ifstream in(file);
    std::vector<std::string> seen;
    double lastTime = 0.0;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a broken line gives a discarded value that is not an object,
        // so the assertion can print the line itself.
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(e.is_object()) << line;
        // Checked before brief is called, since its lookups throw on an absent key.
        for (const char* field : {"name", "level", "data", "time"}) ASSERT_TRUE(e.contains(field)) << line;
        // Equal times are allowed, as several events can fall in one frame; only going backwards
        // fails.
        EXPECT_GE(e["time"].get<double>(), lastTime) << line;
        lastTime = e["time"].get<double>();
        seen.push_back(brief(e));
    }
    const std::vector<std::string> golden = goldenEvents(kSessions + "ten-levels.events");
    // Joined only for the failure message, which then shows the whole session.
    std::string got;
    for (const std::string& s : seen) got += s + "\n";
    EXPECT_EQ(seen, golden) << "the session's events were:\n" << got;

    // The first stream has been read to its end, so the funnel gets a fresh one.
    std::ifstream again(file);
    const AnalyticsFunnel funnel = AnalyticsFunnel::read(again);
    ASSERT_EQ(funnel.levels.size(), 10u);
    for (const auto& [level, row] : funnel.levels) {
        EXPECT_EQ(row.started, 1) << level;
        EXPECT_EQ(row.completed, 1) << level;
    }
    // Agrees with the split by reason below: 5 + 1 + 1 = 7.
    EXPECT_EQ(funnel.rewardedRequests, 7);
    EXPECT_EQ(funnel.rewardedByReason,
              (std::map<std::string, int>{{"Claim_x3", 5}, {"ClaimFill", 1}, {"ShopClaim", 1}}));
    EXPECT_EQ(funnel.interstitialsShown, 5);
    EXPECT_EQ(funnel.interstitialsNotReady, 1);
}
