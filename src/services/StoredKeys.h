#pragma once
// The keys the game itself stores in the preference store (docs/preferences.md lists them):
// progress, money, the factory, the player's settings and the design parameters' cache.
// The shop catalogue's entries store their status under their own ids besides; an id that
// were one of these would write a status over the game's value (a skin "Coin" into the
// wallet), so the catalogue refuses it.
#include <string_view>

bool isStoredKey(std::string_view key);
