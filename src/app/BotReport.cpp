/*
 * Runs the bot over a folder's levels and turns the runs into rows, a printed table and an exit
 * status. botReport hands playBotReport a printing callback; playBotReport filters the files and
 * calls playBotReportRow for each playable one, which plays all of that level's runs. The finished
 * rows then serve the summary lines and the optional chart, so nothing is played twice for them.
 */
#include "app/BotReport.h"

#include <algorithm>
#include <cstdio>

#include "app/EconomyChart.h"
#include "app/EconomyTables.h"
#include "bot/LevelRun.h"
#include "content/LevelFolder.h"
#include "content/LevelReader.h"

namespace {

// Takes its own copy because nth_element reorders it. The list must not be empty; nine values give
// index 4, the true middle, while an even count gives the upper of the two middle ones.
template <class T>
T median(std::vector<T> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

bool BotReportRow::good() const {
    return steered.finished && steered.won && steered.reward > 0 && steered.balanceFaults == 0;
}

// Leaves `file` empty; playBotReport fills it in.
BotReportRow playBotReportRow(const std::string& dir, const std::string& contentDir, int index) {
    BotReportRow row;
    row.level = index + 1;
    // Every run passes through here so its time is counted once; at 60 frames a second, 1800
    // frames add 30 seconds.
    const auto played = [&row](LevelRunResult r) {
        row.gameSeconds += r.frames / 60.0;
        row.playSeconds += r.runSeconds;
        return r;
    };
    LevelRunOptions steer;
    steer.contentDir = contentDir;
    LevelRunOptions straight = steer;
    straight.mode = LevelBot::Mode::Careless;
    row.steered = played(runLevelWithBot(dir, index, steer));
    row.carelessReward = played(runLevelWithBot(dir, index, straight)).reward;
    std::vector<float> hands;
    std::vector<int> rewards;
    // Seeds are fixed at 1 to kHumanSeeds, so each report uses the same set.
    for (unsigned seed = 1; seed <= kHumanSeeds; ++seed) {
        LevelRunOptions human = steer;
        human.mode = LevelBot::Mode::Human;
        human.seed = seed;
        const LevelRunResult r = played(runLevelWithBot(dir, index, human));
        hands.push_back(r.handScore);
        rewards.push_back(r.reward);
    }
    // The two medians are taken separately and may come from different runs.
    row.humanHandScore = median(hands);
    row.humanReward = median(rewards);
    return row;
}

bool playBotReport(const std::string& dir, const std::string& contentDir, std::vector<BotReportRow>& rows,
                   std::string& error, const std::function<void(const BotReportRow&)>& onRow) {
    rows.clear();
    std::vector<LevelSource> sources;
    if (!readLevelFolder(dir, sources, error)) return false;
    std::vector<std::string> playable;
    // Unplayable files are dropped first because the index passed on counts playable files only;
    // otherwise rows would get the wrong file names.
    for (const LevelSource& s : sources)
        if (LevelReader::read(s).ok()) playable.push_back(s.path);
    if (playable.empty()) {
        error = "no playable level files (check them with --validate-levels)";
        return false;
    }
    for (int i = 0; i < static_cast<int>(playable.size()); ++i) {
        rows.push_back(playBotReportRow(dir, contentDir, i));
        // Set before onRow, so the callback sees a complete row.
        rows.back().file = playable[static_cast<size_t>(i)];
        if (onRow) onRow(rows.back());
    }
    return true;
}

int botReport(const std::string& dir, const std::string& contentDir, std::ostream& out, const std::string& chartFile) {
    char line[256];
    std::snprintf(line, sizeof line, "%-5s %-22s %-8s %10s %11s %10s %8s %10s %8s %-18s %s\n", "level", "name",
                  "finished", "hand score", "pile height", "multiplier", "reward", "careless", "run time",
                  "  longest empty", "human (hand, reward)");
    // The heading waits in `line` until the first row is ready, so a folder that fails prints only
    // its error. It must go out before the buffer is reused for the row.
    bool headed = false;
    const auto print = [&](const BotReportRow& row) {
        if (!headed) out << line;
        headed = true;
        const LevelRunResult& good = row.steered;
        std::snprintf(line, sizeof line, "%-5d %-22.22s %-8s %10.0f %11.1f %9.1fx %8d %10d %7.1fs %4.1fs at z %-5.0f %9.0f %6d%s\n",
                      row.level, good.name.c_str(), good.finished ? "yes" : "no", static_cast<double>(good.handScore),
                      static_cast<double>(good.pileHeight), static_cast<double>(good.multiplier), good.reward,
                      row.carelessReward, static_cast<double>(good.runSeconds),
                      static_cast<double>(good.longestEmpty), static_cast<double>(good.longestEmptyZ),
                      static_cast<double>(row.humanHandScore), row.humanReward, good.balanceFaults ? "  hand score out of balance" : "");
        out << line << std::flush;
    };
    std::vector<BotReportRow> rows;
    std::string error;
    if (!playBotReport(dir, contentDir, rows, error, print)) {
        out << dir << ": " << error << "\n";
        return 1;
    }
    bool allGood = true;
    // Levels count from 1, so 0 can mean "none found yet".
    int firstAtm = 0, firstObstacle = 0;
    for (const BotReportRow& row : rows) {
        allGood = allGood && row.good();
        if (firstAtm == 0 && row.steered.atms > 0) firstAtm = row.level;
        if (firstObstacle == 0 && row.steered.obstacles > 0) firstObstacle = row.level;
    }
    auto level = [](int n) { return n ? "level " + std::to_string(n) : std::string("none"); };
    out << "first ATM: " << level(firstAtm) << "\nfirst obstacle: " << level(firstObstacle) << "\n";
    // The chart is drawn even when some level was not good, and failing to write it gives status 1
    // by itself.
    if (!chartFile.empty()) {
        const EconomyTables tables = readEconomyTables(dir, contentDir);
        if (!writeEconomyChart(chartFile, rows, tables, error)) {
            std::fprintf(stderr, "tallstack: --chart: %s\n", error.c_str());
            return 1;
        }
    }
    return allGood ? 0 : 1;
}
