#pragma once
// `tallstack --bot-report DIR`: the level bot plays every level of DIR headless, each
// from a fresh player with no upgrades, once steering and once careless (holding straight
// on), and as a person would (the human mode, over kHumanSeeds seeds: the median), and
// prints one row per level. Exit status 0 when the bot finished every level with
// a reward above zero, else 1. The rows are also what the level previews and the economy
// chart show, so all three tell the same story.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bot/LevelRun.h"

constexpr int kHumanSeeds = 9;

struct BotReportRow {
    int level = 0;         // 1-based, in play order
    std::string file;      // the level file, as messages name it
    LevelRunResult steered;
    int carelessReward = 0;
    float humanHandScore = 0.0f;  // medians over the human runs
    int humanReward = 0;
    // Game time the row's runs played, all of them: every frame, and from each first tap to
    // its finish line.
    double gameSeconds = 0.0;
    double playSeconds = 0.0;

    // Finished and won with a reward, the hand score matching the money all along.
    bool good() const;
};

// Plays every playable level file of `dir` (`contentDir`: skins, shop and the rest),
// handing each row to `onRow` as soon as it is played. False with `error` when the
// folder cannot be read or holds no playable level.
bool playBotReport(const std::string& dir, const std::string& contentDir, std::vector<BotReportRow>& rows,
                   std::string& error, const std::function<void(const BotReportRow&)>& onRow = {});

// The row of level `index` (0-based, among the playable files of `dir`, in play order).
BotReportRow playBotReportRow(const std::string& dir, const std::string& contentDir, int index);

// `chartFile` "": no chart.
int botReport(const std::string& dir, const std::string& contentDir, std::ostream& out,
              const std::string& chartFile = "");
