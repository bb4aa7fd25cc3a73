#pragma once
// One fault of a level file: the line it is on and what is wrong, worded for the designer.
#include <string>

struct LevelFault {
    int line = 1;
    std::string text;

    // "levels/level03.json:12: unknown type "coin""
    std::string format(const std::string& file) const { return file + ":" + std::to_string(line) + ": " + text; }
};
