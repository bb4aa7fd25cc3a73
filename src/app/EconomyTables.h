#pragma once
// The economy's fixed tables as the game scene holds them for a fresh player (no upgrades,
// no remote values): the two upgrades' price ladders and the skins' unlock levels. Read from
// the scene itself, not restated, so the chart shows what the game will charge and offer.
#include <cstdint>
#include <string>
#include <vector>

struct EconomyTables {
    struct Skin {
        std::string id, name;
        int level = 0;  // unlocked (claimable) once this many levels are won; 0 owned from the start
    };
    // Price of each step, step n taking the upgrade from level n to n + 1, up to its maximum.
    std::vector<int64_t> stackPrices, incomePrices;
    std::vector<Skin> skins;  // in offer order
};

// Loads the game scene of the first level of `levelsDir` once and reads the tables.
EconomyTables readEconomyTables(const std::string& levelsDir, const std::string& contentDir);
