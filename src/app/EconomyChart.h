#pragma once
// The economy of a folder of levels as one SVG picture that any browser shows, without a
// script: the plain and x3 reward of each level as the bot report played it, the coins of
// a player who always takes the plain reward, the two upgrades' price ladders with the
// level after which each step becomes affordable, and the skins' unlock levels. Amounts
// read as the game shows them (prettyCurrency); each mark carries its exact number in a
// tooltip and in data- attributes, for tools and tests.
#include <string>
#include <vector>

#include "app/BotReport.h"
#include "app/EconomyTables.h"

// For each step of a ladder: the level after which a player who always takes the plain
// reward and spends only on this upgrade, a step as soon as it can pay for it, pays for
// that step; 0 when the levels of `rows` do not earn enough.
std::vector<int> affordableAfter(const std::vector<BotReportRow>& rows, const std::vector<int64_t>& steps);

std::string economyChartSvg(const std::vector<BotReportRow>& rows, const EconomyTables& tables);
bool writeEconomyChart(const std::string& path, const std::vector<BotReportRow>& rows, const EconomyTables& tables,
                       std::string& error);
