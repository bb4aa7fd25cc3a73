#pragma once
// One designed level played start to finish by the level bot in a fresh headless engine,
// with a fresh player (no upgrades, no coins): what the bot report prints, and what the
// tests and the benchmark check.
#include <cstdint>
#include <string>
#include <vector>

#include "bot/LevelBot.h"

// Where the runner was and what it carried, at one moment of the run.
struct BotPathPoint {
    float x = 0.0f, z = 0.0f;
    float handScore = 0.0f;
};

struct LevelRunResult {
    std::string name;
    bool finished = false;    // reached the finish line within the time limit
    bool won = false;
    float handScore = 0.0f;   // at the finish, before the multiplier
    float pileHeight = 0.0f;  // the runner's height on the column
    float multiplier = 0.0f;
    int reward = 0;           // coins: the multiplied hand score, truncated
    int64_t rewardX3 = 0;     // what the rewarded video's claim would pay instead
    float runSeconds = 0.0f;  // from the first tap to the finish line
    int frames = 0;
    int balanceFaults = 0;    // frames whose hand score did not match the money
    float longestEmpty = 0.0f;   // seconds of play with nothing to pick up, steer for or avoid (RunPacing)
    float longestEmptyZ = 0.0f;  // where the front of the row was as it began
    int atms = 0;                // on the track
    int obstacles = 0;
    // The runner every tenth of a second from the first tap to the finish line, that moment
    // included: the path the level previews draw.
    std::vector<BotPathPoint> path;
};

struct LevelRunOptions {
    LevelBot::Mode mode = LevelBot::Mode::Steer;
    float timeLimit = 150.0f;  // game seconds
    unsigned seed = 1;         // the game's random numbers and the human mode's slips
    std::string contentDir;    // skins, shop and the rest of the game's content; "" = none
};

// Plays level `index` (0-based, file-name order) of the level files in `levelsDir`.
LevelRunResult runLevelWithBot(const std::string& levelsDir, int index, const LevelRunOptions& options = {});
