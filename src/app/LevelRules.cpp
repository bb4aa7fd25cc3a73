#include "app/LevelRules.h"

#include <cstdint>
#include <cstdio>

#include "services/DPManager.h"
#include "services/WholeNumbers.h"

namespace {

// A run has something to pick up, steer for or avoid at least this often.
constexpr float kMostEmptySeconds = 3.0f;
// A level takes long enough to build a pile and short enough to play again.
constexpr float kFewestSeconds = 20.0f, kMostSeconds = 35.0f;
// The ideas come early enough to be learnt before the levels that build on them.
constexpr int kFirstAtmBy = 2, kFirstObstacleBy = 3;

std::string money(float v) { return std::to_string(static_cast<long long>(v)); }

std::string seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(s));
    return text;
}

}  // namespace

std::vector<LevelRuleFault> checkLevelRules(const std::vector<BotReportRow>& rows, int firstUpgradePrice) {
    std::vector<LevelRuleFault> faults;
    const auto fault = [&faults](const BotReportRow& row, const std::string& text) {
        faults.push_back({row.file, {1, "rule: " + text}});
    };
    int firstAtm = 0, firstObstacle = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const BotReportRow& row = rows[i];
        const LevelRunResult& run = row.steered;
        if (!run.finished || !run.won || run.reward <= 0) {
            fault(row, "the bot does not win it with a reward");
            continue;  // the figures of a lost run say nothing of the level
        }
        if (run.balanceFaults > 0) fault(row, "the hand score leaves the money it counts");
        if (run.runSeconds < kFewestSeconds || run.runSeconds > kMostSeconds)
            fault(row, "a run takes " + seconds(run.runSeconds) + ", not " + seconds(kFewestSeconds) + " to " +
                           seconds(kMostSeconds));
        if (run.longestEmpty > kMostEmptySeconds)
            fault(row, "nothing to do for " + seconds(run.longestEmpty) + " from z " +
                           std::to_string(static_cast<int>(run.longestEmptyZ)) + " (at most " +
                           seconds(kMostEmptySeconds) + ")");
        if (i == 0 && run.reward < firstUpgradePrice)
            fault(row, "the reward " + std::to_string(run.reward) + " does not pay the first upgrade (" +
                           std::to_string(firstUpgradePrice) + " coins)");
        if (i > 0 && run.reward <= rows[i - 1].steered.reward)
            fault(row, "the reward " + std::to_string(run.reward) + " is not above the level before's (" +
                           std::to_string(rows[i - 1].steered.reward) + ")");
        if (run.reward < 3 * row.carelessReward / 2)
            fault(row, "steering earns " + std::to_string(run.reward) + ", not half again running straight's " +
                           std::to_string(row.carelessReward));
        // The levels are tuned for people: one who reacts late and aims a little off (the
        // human mode's median) keeps half the bot's money, earns more as the levels go on,
        // and is not hit hard by the first obstacle.
        if (2.0f * row.humanHandScore < run.handScore)
            fault(row, "a person keeps " + money(row.humanHandScore) + " of the bot's " + money(run.handScore) +
                           ", less than half");
        if (i > 0 && row.humanReward < rows[i - 1].humanReward)
            fault(row, "a person earns " + std::to_string(row.humanReward) + ", less than on the level before (" +
                           std::to_string(rows[i - 1].humanReward) + ")");
        if (firstAtm == 0 && run.atms > 0) firstAtm = row.level;
        if (firstObstacle == 0 && run.obstacles > 0) {
            firstObstacle = row.level;
            if (i > 0 && 3.0f * row.humanHandScore < 2.0f * rows[i - 1].humanHandScore)
                fault(row, "the first obstacle costs a person more than a third of the level before's hand score");
        }
    }
    const auto byLevel = [&](int first, int by, const char* what) {
        if (static_cast<int>(rows.size()) < by || (first != 0 && first <= by)) return;
        fault(rows[static_cast<size_t>(by - 1)], std::string("no ") + what + " by level " + std::to_string(by));
    };
    byLevel(firstAtm, kFirstAtmBy, "ATM");
    byLevel(firstObstacle, kFirstObstacleBy, "obstacle");
    return faults;
}

int designedFirstUpgradePrice() {
    const DPManager defaults;
    std::vector<int64_t> prices;
    std::string error;
    if (!parseWholeNumbers(defaults.IncIncomePriceList, 1, INT32_MAX, prices, error)) return 0;
    return static_cast<int>(prices[0]);
}
