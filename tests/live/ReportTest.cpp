#include <gtest/gtest.h>

#include "live/Cohorts.h"
#include "live/EventBatch.h"
#include "live/Report.h"
#include "live/SqliteStore.h"
#include "tests/live/LiveRig.h"

using ts::Json;

namespace {

constexpr int64_t kDay0 = 20800;  // the first install day of the fixture

struct Played {
    std::string dir = freshFolder("live-report");
    std::unique_ptr<live::SqliteStore> store;
    int batches = 0;

    Played() {
        std::string error;
        store = live::SqliteStore::open(dir + "/live.db", error);
    }
    ~Played() { fs::remove_all(dir); }

    // One batch of `install` on `day`: (kind, name, level) triples.
    void play(const std::string& install, int64_t day, std::vector<std::tuple<const char*, const char*, int>> events) {
        live::EventBatch b{install, "s", "b" + std::to_string(++batches), 0, 0, {}};
        for (auto& [kind, name, level] : events) b.events.push_back({kind, name, level, std::nullopt, 0, 0});
        ASSERT_EQ(store->put(b, std::vector<int64_t>(b.events.size(), day), 0).outcome, live::Stored::New);
    }
};

std::string id(int n) {
    char text[33];
    std::snprintf(text, sizeof text, "%032x", n);
    return text;
}

}  // namespace

// Three installs: A plays levels 1-2 on day 0 and comes back on day 1; B fails level 1 on
// day 0 and returns on day 7; C starts on day 1 and only sees an ad.
TEST(Report, FunnelDaysAndAdsCountAsThePlayersPlayed) {
    Played p;
    p.play(id(1), kDay0,
           {{"level_start", "", 1}, {"level_complete", "", 1}, {"level_start", "", 2}, {"level_fail", "", 2}});
    p.play(id(1), kDay0 + 1, {{"level_start", "", 2}, {"level_complete", "", 2}, {"custom", "interReady", 2}});
    p.play(id(2), kDay0, {{"level_start", "", 1}, {"level_fail", "", 1}, {"custom", "ReplayButton", 1}});
    p.play(id(2), kDay0 + 7,
           {{"level_start", "", 1}, {"custom", "rw_ad_impression", 1}, {"custom", "rw_Claimx3_Tapped", 1}});
    p.play(id(3), kDay0 + 1,
           {{"custom", "rw_ad_impression", 1}, {"custom", "rw_Income_Tapped", 1}, {"custom", "interNotReady", 1}});

    live::Report r;
    std::string error;
    ASSERT_TRUE(live::buildReport(*p.store, nullptr, kDay0 + 7, r, error)) << error;
    EXPECT_EQ(r.summary, Json({{"installs", 3}, {"sessions", 3}, {"batches", 5}, {"events", 16}, {"dropped", 0}}));

    const Json& levels = r.funnel["levels"];
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]["starts"], 3);
    EXPECT_EQ(levels[0]["completes"], 1);
    EXPECT_EQ(levels[0]["fails"], 1);
    EXPECT_EQ(levels[0]["reached"], 2);
    EXPECT_DOUBLE_EQ(levels[0]["reachedShare"].get<double>(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(levels[0]["dropOff"].get<double>(), 0.5);  // B never started level 2
    EXPECT_EQ(levels[1]["starts"], 2);
    EXPECT_EQ(levels[1]["reached"], 1);

    const Json& days = r.days["days"];
    ASSERT_EQ(days.size(), 8u);
    EXPECT_EQ(days[0], Json({{"day", live::dayText(kDay0)},
                             {"installs", 2},
                             {"active", 2},
                             {"day1", 1},
                             {"day7", 1},
                             {"day1Share", 0.5},
                             {"day7Share", 0.5}}));
    EXPECT_EQ(days[1]["installs"], 1);
    EXPECT_EQ(days[1]["active"], 2);
    EXPECT_EQ(days[1]["day1"], 0);
    EXPECT_TRUE(days[1]["day7"].is_null());  // day 8 has not come
    EXPECT_EQ(days[3]["installs"], 0);
    EXPECT_TRUE(days[3]["day1Share"].is_null());

    EXPECT_EQ(
        r.ads,
        Json({{"rewarded",
               {{"requests", 2},
                {"byReason",
                 {{{"reason", "rw_Claimx3_Tapped"}, {"count", 1}}, {{"reason", "rw_Income_Tapped"}, {"count", 1}}}}}},
              {"interstitial", {{"shown", 1}, {"notReady", 1}}}}));
}

TEST(Report, ExperimentsCountTheirInstallsPerVariantWithWilsonIntervals) {
    Played p;
    live::LiveConfig config;
    live::ConfigFault fault;
    ASSERT_TRUE(
        live::readLiveConfig(R"({"values": {"PlayerSpeed": 8}, "experiments": [{"id": "speed", "keys": ["PlayerSpeed"],
        "start": ")" + live::dayText(kDay0) +
                                 R"(", "end": ")" + live::dayText(kDay0 + 30) + R"(",
        "variants": [{"name": "a", "weight": 1, "values": {"PlayerSpeed": 8}}, {"name": "b", "weight": 1, "values": {"PlayerSpeed": 9}}]}]})",
                             config, fault))
        << fault.what;
    // 40 installs; the even ones reach level 10 and come back the next day.
    int64_t inA = 0, level10A = 0;
    for (int i = 0; i < 40; ++i) {
        const bool keen = i % 2 == 0;
        p.play(id(i), kDay0 + 2, {{"level_start", "", keen ? 10 : 3}});
        if (keen) p.play(id(i), kDay0 + 3, {{"level_start", "", 11}});
        if (live::variantOf(config.experiments[0], id(i)).name == "a") ++inA, level10A += keen;
    }
    p.play(id(99), kDay0 - 5, {{"level_start", "", 1}});  // active only before the experiment

    live::Report r;
    std::string error;
    ASSERT_TRUE(live::buildReport(*p.store, &config, kDay0 + 3, r, error)) << error;
    const Json& variants = r.experiments["experiments"][0]["variants"];
    EXPECT_EQ(variants[0]["installs"].get<int64_t>() + variants[1]["installs"].get<int64_t>(), 40);
    EXPECT_EQ(variants[0]["installs"], inA);
    EXPECT_EQ(variants[0]["level10"]["successes"], level10A);
    EXPECT_EQ(variants[0]["day1"], live::wilson(level10A, inA));
}

TEST(Report, WilsonIntervalsMatchTheirKnownValues) {
    const Json w = live::wilson(8, 10);
    EXPECT_NEAR(w["share"].get<double>(), 0.8, 1e-12);
    EXPECT_NEAR(w["low"].get<double>(), 0.4902, 1e-4);
    EXPECT_NEAR(w["high"].get<double>(), 0.9433, 1e-4);
    const Json none = live::wilson(0, 20);
    EXPECT_DOUBLE_EQ(none["low"].get<double>(), 0);
    EXPECT_NEAR(none["high"].get<double>(), 0.1611, 1e-4);
    EXPECT_TRUE(live::wilson(0, 0)["share"].is_null());
}
