#pragma once
// Reads the saved level at creation, places that level (a random designed one after the
// last), and reports the progress milestones to the attribution SDK.
#include <array>
#include <string>

#include "core/EX_Level.h"
#include "core/LevelManager.h"

class EX_LevelManager final : public LevelManager<EX_LevelManager, EX_Level> {
public:
    int currentLevelNumber = 0;
    // Attribution tokens of the milestones at saved levels 9, 19, 29, 39, 49 (from the settings).
    std::array<std::string, 5> milestoneTokens;
    // The level index the next creation places instead of the saved level's, once: a
    // designer's live reload replays the level on screen, a random draw included. -1: none.
    static inline int replayOnce = -1;

    void onCreate() override;
    // The saved "level", read so that every level number stays defined: a negative one
    // (a damaged store) plays level 1, and the largest int is kept one short so that
    // "+ 1" cannot wrap. Logged when it had to be changed.
    static int StoredLevel();
    EX_Level* LoadLevel(int index) override { return LevelManager::LoadLevel(index); }
    void LevelCompleted() {}
};
