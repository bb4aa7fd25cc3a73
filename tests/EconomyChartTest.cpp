// `--bot-report DIR --chart FILE` through the real binary: the chart's numbers are the
// table's, and each upgrade step is marked affordable after the level whose coins pay it.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "TallstackProcess.h"

namespace {

// Every `attribute="number"` pair of the SVG's elements of class `cls`, in order.
std::vector<std::map<std::string, int64_t>> marks(const std::string& svg, const std::string& cls) {
    std::vector<std::map<std::string, int64_t>> out;
    const std::regex element("<(rect|circle|g) class=\"" + cls + "\"[^>]*>");
    const std::regex number("data-([a-z]+)=\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        std::map<std::string, int64_t> m;
        const std::string tag = it->str();
        for (auto n = std::sregex_iterator(tag.begin(), tag.end(), number); n != std::sregex_iterator(); ++n)
            m[(*n)[1]] = std::stoll((*n)[2]);
        out.push_back(m);
    }
    return out;
}

}  // namespace

TEST(EconomyChart, ShowsTheBotReportsRewardsCoinsAndWhenEachUpgradeStepIsPaid) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "levels");
    tmp.write("levels/a.json", R"({"trackLength": 80, "objects": [{"type": "billGrid", "x": 0, "z": 8, "columns": 3, "rows": 40}]})");
    tmp.write("levels/b.json", R"({"trackLength": 100, "objects": [{"type": "billLine", "x": 0, "z": 8, "count": 60},
        {"type": "upgradeGate", "x": 0, "z": 80, "width": 5}]})");
    const TallstackRun run = runTallstack({"--bot-report", tmp.file("levels"), "--chart", tmp.file("chart.svg")});
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    // The table's reward column, level by level.
    std::vector<int64_t> rewards;
    for (const std::string& line : run.outLines()) {
        std::istringstream words(line);
        std::string level, name, finished, hand, height, factor;
        int64_t reward = 0;
        if (words >> level >> name >> finished >> hand >> height >> factor >> reward && level != "level")
            rewards.push_back(reward);
    }
    ASSERT_EQ(rewards.size(), 2u) << run.out;

    const std::string svg = tmp.read("chart.svg");
    ASSERT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    const auto plain = marks(svg, "plain"), triple = marks(svg, "x3"), coins = marks(svg, "coins");
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(triple.size(), 2u);
    ASSERT_EQ(coins.size(), 2u);
    int64_t earned = 0;
    for (size_t i = 0; i < 2; ++i) {
        earned += rewards[i];
        EXPECT_EQ(plain[i].at("level"), static_cast<int64_t>(i + 1));
        EXPECT_EQ(plain[i].at("coins"), rewards[i]);
        EXPECT_EQ(triple[i].at("coins"), 3 * rewards[i]);  // whole coins, tripled: nothing lost to rounding
        EXPECT_EQ(coins[i].at("coins"), earned);
    }

    // A step is paid after the first level whose coins, less the steps before it, reach its price.
    const int64_t earnedBy[] = {0, rewards[0], earned};  // coins after 0, 1 and 2 levels
    for (const char* upgrade : {"stack", "income"}) {
        const auto steps = marks(svg, upgrade);
        ASSERT_FALSE(steps.empty()) << upgrade;
        int64_t price = 0;
        for (const auto& step : steps) {
            price += step.at("coins");
            const int64_t after = step.at("affordable");
            ASSERT_LE(after, 2);
            const std::string which = std::string(upgrade) + " step " + std::to_string(step.at("step"));
            EXPECT_LT(earnedBy[after == 0 ? 2 : after - 1], price) << which << " marked late";
            if (after > 0) {
                EXPECT_GE(earnedBy[after], price) << which << " marked early";
            }
        }
    }
}
