#pragma once
// The rules every designed level keeps, as the level bot plays it (docs/levels.md, "Rules
// the levels keep"): --check-content and the tests ask the same table.
#include <string>
#include <vector>

#include "app/BotReport.h"
#include "services/FileFault.h"

struct LevelRuleFault {
    std::string file;  // the level file the rule is about
    FileFault fault;
};

// `firstUpgradePrice`: what the first income upgrade costs, which a good first run must pay.
std::vector<LevelRuleFault> checkLevelRules(const std::vector<BotReportRow>& rows, int firstUpgradePrice);

// What a fresh player's first income upgrade costs: the first of the design's default
// "IncIncomePriceList" (0 when that default is no list, which its own check reports).
int designedFirstUpgradePrice();
