#include "app/BotReport.h"

#include <cstdio>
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
    for (const LevelSource& s : sources) playable += LevelReader::read(s.text, s.stem).ok() ? 1 : 0;
    if (playable == 0) {
        out << dir << ": no playable level files (check them with --validate-levels)\n";
        return 1;
    }
    char row[256];
    std::snprintf(row, sizeof row, "%-5s %-22s %-8s %10s %11s %10s %8s %10s %8s\n", "level", "name", "finished",
                  "hand score", "pile height", "multiplier", "reward", "careless", "run time");
    out << row;
    bool allGood = true;
    for (int i = 0; i < playable; ++i) {
        LevelRunOptions steer;
        steer.contentDir = contentDir;
        const LevelRunResult good = runLevelWithBot(dir, i, steer);
        LevelRunOptions straight = steer;
        straight.mode = LevelBot::Mode::Careless;
        const LevelRunResult careless = runLevelWithBot(dir, i, straight);
        allGood = allGood && good.finished && good.won && good.reward > 0 && good.balanceFaults == 0;
        std::snprintf(row, sizeof row, "%-5d %-22.22s %-8s %10.0f %11.1f %9.1fx %8d %10d %7.1fs%s\n", i + 1,
                      good.name.c_str(), good.finished ? "yes" : "no", static_cast<double>(good.handScore),
                      static_cast<double>(good.pileHeight), static_cast<double>(good.multiplier), good.reward,
                      careless.reward, static_cast<double>(good.runSeconds),
                      good.balanceFaults ? "  hand score out of balance" : "");
        out << row << std::flush;
    }
    return allGood ? 0 : 1;
}
