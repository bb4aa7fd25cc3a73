#pragma once
// The game's two scenes: the start scene (build index 0) and the game scene (1).
#include <array>
#include <string>

namespace ts {
class Engine;
}

struct GameSceneOptions {
    std::string levelsDir;                      // default: <content>/levels
    std::array<std::string, 5> milestoneTokens;  // attribution tokens from the settings
};

class LevelLibrary;

void registerGameScenes(ts::Engine& engine, const GameSceneOptions& options = {});
// The designed levels the game scene plays, as registerGameScenes read them.
LevelLibrary& gameLevelLibrary();
