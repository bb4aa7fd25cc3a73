#include <gtest/gtest.h>

#include "live/Cohorts.h"
#include "live/LiveConfig.h"
#include "tests/live/LiveRig.h"

namespace {

const std::string kGood = readFile(TALLSTACK_SOURCE_DIR "/live/config.json");

// Line 3 holds the variants.
std::string experimentWith(const std::string& variants, const std::string& keys = "PlayerSpeed",
                           const std::string& end = "2027-01-31") {
    return R"({"values": {"PlayerSpeed": 8, "IncomeUpgradeValue": 0.4},
  "experiments": [{"id": "speed", "keys": [")" +
           keys + R"("], "start": "2027-01-01", "end": ")" + end + R"(",
  "variants": )" +
           variants + "}]}";
}

}  // namespace

TEST(LiveConfig, TheProjectsFileHoldsEveryRemoteKeyWithItsDefault) {
    live::LiveConfig c;
    live::ConfigFault f;
    ASSERT_TRUE(live::readLiveConfig(kGood, c, f)) << f.line << ": " << f.what;
    EXPECT_EQ(c.values.size(), 20u);
    EXPECT_EQ(std::get<int64_t>(c.values.at("PlayerSpeed")), 8);
    EXPECT_EQ(std::get<double>(c.values.at("IncomeUpgradeValue")), 0.4);
    EXPECT_EQ(std::get<std::string>(c.values.at("SkinOfferLevels")), "4,8,12,16,20");
    ASSERT_EQ(c.experiments.size(), 1u);
    EXPECT_EQ(c.experiments[0].keys, std::vector<std::string>{"FinishAnimationAB"});
    EXPECT_EQ(c.version.size(), 16u);
}

TEST(LiveConfig, ABadFileNamesItsLineAndWhy) {
    struct Case {
        std::string text;
        int line;
        std::string words;
    } cases[] = {
        {"{\n  \"values\": {\"PlayerSpeed\": 8,}\n}", 2, "not valid JSON"},
        {"{\"values\": {\"PlayerSpeed\": [8]}}", 1, "must be a number or a text"},
        {"{\n\"values\": {\n\"PlayerSpeed\": 9999999999}}", 3, "beyond 32 bits"},
        {"{\"value\": {}}", 1, "unknown member \"value\""},
        {experimentWith(R"([{"name": "a", "weight": 1, "values": {"PlayerSpeed": 8}}])"), 3, "two or more variants"},
        {experimentWith("[\n{\"name\": \"a\", \"weight\": 1, \"values\": {\"PlayerSpeed\": 8}},\n"
                        "{\"name\": \"b\", \"weight\": 1, \"values\": {\"PlayerSpeed\": 8.5}}]"),
         5, "another type"},
        {experimentWith("[\n{\"name\": \"a\", \"weight\": 0, \"values\": {\"PlayerSpeed\": 8}},\n"
                        "{\"name\": \"b\", \"weight\": 1, \"values\": {\"PlayerSpeed\": 9}}]"),
         4, "weight"},
        {experimentWith("[\n{\"name\": \"a\", \"weight\": 1, \"values\": {}},\n"
                        "{\"name\": \"b\", \"weight\": 1, \"values\": {\"PlayerSpeed\": 9}}]"),
         4, "gives no value of \"PlayerSpeed\""},
        {experimentWith("[]", "Speed"), 2, "\"Speed\" has no base value"},
        {experimentWith("[]", "PlayerSpeed", "2026-12-31"), 2, "ends before it starts"},
        {experimentWith("[]", "PlayerSpeed", "2027-02-30"), 2, "a date"},
    };
    for (const Case& c : cases) {
        live::LiveConfig config;
        live::ConfigFault f;
        EXPECT_FALSE(live::readLiveConfig(c.text, config, f)) << c.text;
        EXPECT_EQ(f.line, c.line) << c.text << "\n" << f.what;
        EXPECT_NE(f.what.find(c.words), std::string::npos) << f.what;
    }
}

TEST(LiveConfig, TwoExperimentsMayNotSetOneKeyOnTheSameDays) {
    const std::string v =
        R"([{"name": "a", "weight": 1, "values": {"PlayerSpeed": 8}}, {"name": "b", "weight": 1, "values": {"PlayerSpeed": 9}}])";
    auto two = [&](const std::string& secondStart) {
        return R"({"values": {"PlayerSpeed": 8}, "experiments": [
 {"id": "one", "keys": ["PlayerSpeed"], "start": "2027-01-01", "end": "2027-01-31", "variants": )" +
               v + R"(},
 {"id": "two", "keys": ["PlayerSpeed"], "start": ")" +
               secondStart + R"(", "end": "2027-03-31", "variants": )" + v + "}]}";
    };
    live::LiveConfig c;
    live::ConfigFault f;
    EXPECT_FALSE(live::readLiveConfig(two("2027-01-31"), c, f));
    EXPECT_EQ(f.line, 3);
    EXPECT_TRUE(live::readLiveConfig(two("2027-02-01"), c, f)) << f.what;
}

TEST(LiveConfig, DaysReadAndWriteBack) {
    for (const char* text : {"1970-01-01", "2027-01-04", "2028-02-29", "2100-12-31"}) {
        int64_t day = -1;
        ASSERT_TRUE(live::parseDay(text, day)) << text;
        EXPECT_EQ(live::dayText(day), text);
    }
    int64_t day = 0;
    EXPECT_TRUE(live::parseDay("2027-01-04", day));
    EXPECT_EQ(day, 20822);
    for (const char* bad : {"2027-1-04", "2027-02-29", "2027-13-01", "2027-01-00", "+027-01-04", "2027-01-04x"})
        EXPECT_FALSE(live::parseDay(bad, day)) << bad;
}

TEST(Cohorts, AnInstallKeepsItsVariantAndTheWeightsHold) {
    live::LiveConfig c;
    live::ConfigFault f;
    ASSERT_TRUE(live::readLiveConfig(experimentWith(R"([{"name": "a", "weight": 3, "values": {"PlayerSpeed": 8}},
        {"name": "b", "weight": 1, "values": {"PlayerSpeed": 12}}])"),
                                     c, f))
        << f.what;
    int64_t jan10 = 0, feb10 = 0;
    live::parseDay("2027-01-10", jan10);
    live::parseDay("2027-02-10", feb10);
    int b = 0;
    char id[33];
    for (int i = 0; i < 4000; ++i) {
        std::snprintf(id, sizeof id, "%032x", i * 2654435761u);
        const live::InstallConfig one = live::configFor(c, id, jan10);
        EXPECT_EQ(one.cohorts.at("speed"), live::configFor(c, id, jan10 + 5).cohorts.at("speed"));
        const bool inB = one.cohorts.at("speed") == "b";
        b += inB;
        EXPECT_EQ(std::get<int64_t>(one.values.at("PlayerSpeed")), inB ? 12 : 8);
        // After the experiment: the base values and no cohort.
        const live::InstallConfig after = live::configFor(c, id, feb10);
        EXPECT_TRUE(after.cohorts.empty());
        EXPECT_EQ(std::get<int64_t>(after.values.at("PlayerSpeed")), 8);
    }
    EXPECT_NEAR(b / 4000.0, 0.25, 0.03);
}
