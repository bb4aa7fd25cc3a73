#pragma once
// A headless engine with the game scene of one designed level loaded for a fresh player
// (no upgrades, no coins, no remote values), before its first frame: what the level bot's
// runs, the level previews and the economy chart's tables all start from.
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UiSystem.h"

class FreshGame {
public:
    // Level `index` (0-based, file-name order) of the playable files of `levelsDir`;
    // `contentDir` holds skins, shop and the rest ("" = none).
    FreshGame(const std::string& levelsDir, int index, const std::string& contentDir, unsigned seed = 1);
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    ts::Engine& engine() { return engine_; }

private:
    ts::UiSystem ui_;
    ts::Engine engine_;  // after the UI system: it goes first
};
