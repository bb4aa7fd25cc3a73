#pragma once
// `tallstack --bot-report DIR`: the level bot plays every level of DIR headless, each
// from a fresh player with no upgrades, once steering and once careless (holding straight
// on), and prints one row per level. Exit status 0 when the bot finished every level with
// a reward above zero, else 1.
#include <ostream>
#include <string>

// `contentDir` is the game's content (skins, shop) the levels are played with.
int botReport(const std::string& dir, const std::string& contentDir, std::ostream& out);
