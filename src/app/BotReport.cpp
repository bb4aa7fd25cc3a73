#include "app/BotReport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "bot/LevelRun.h"
#include "scenes/LevelFolder.h"
#include "scenes/LevelReader.h"

int botReport(const std::string& dir, const std::string& contentDir, std::ostream& out) {
    std::vector<LevelSource> sources;
    std::string error;
    if (!readLevelFolder(dir, sources, error)) {
        out << dir << ": " << error << "\n";
        return 1;
    }
    int playable = 0;
    for (const LevelSource& s : sources) playable += LevelReader::read(s).ok() ? 1 : 0;
    if (playable == 0) {
        out << dir << ": no playable level files (check them with --validate-levels)\n";
        return 1;
    }
    char row[256];
    std::snprintf(row, sizeof row, "%-5s %-22s %-8s %10s %11s %10s %8s %10s %8s %15s\n", "level", "name", "finished",
                  "hand score", "pile height", "multiplier", "reward", "careless", "run time", "longest empty");
    out << row;
    bool allGood = true;
    int firstAtm = 0, firstObstacle = 0;
    for (int i = 0; i < playable; ++i) {
        LevelRunOptions steer;
        steer.contentDir = contentDir;
        const LevelRunResult good = runLevelWithBot(dir, i, steer);
        LevelRunOptions straight = steer;
        straight.mode = LevelBot::Mode::Careless;
        const LevelRunResult careless = runLevelWithBot(dir, i, straight);
        allGood = allGood && good.finished && good.won && good.reward > 0 && good.balanceFaults == 0;
        if (firstAtm == 0 && good.atms > 0) firstAtm = i + 1;
        if (firstObstacle == 0 && good.obstacles > 0) firstObstacle = i + 1;
        std::snprintf(row, sizeof row, "%-5d %-22.22s %-8s %10.0f %11.1f %9.1fx %8d %10d %7.1fs %4.1fs at z %-5.0f%s\n",
                      i + 1, good.name.c_str(), good.finished ? "yes" : "no", static_cast<double>(good.handScore),
                      static_cast<double>(good.pileHeight), static_cast<double>(good.multiplier), good.reward,
                      careless.reward, static_cast<double>(good.runSeconds), static_cast<double>(good.longestEmpty),
                      static_cast<double>(good.longestEmptyZ), good.balanceFaults ? "  hand score out of balance" : "");
        out << row << std::flush;
    }
    auto level = [](int n) { return n ? "level " + std::to_string(n) : std::string("none"); };
    out << "first ATM: " << level(firstAtm) << "\nfirst obstacle: " << level(firstObstacle) << "\n";
    return allGood ? 0 : 1;
}
