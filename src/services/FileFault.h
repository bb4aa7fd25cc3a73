#pragma once
// One fault of a file the designers write (a level, the shop catalogue, a remote
// configuration): the line it is on and what is wrong, worded for the designer.
#include <string>

struct FileFault {
    int line = 1;  // 0: about the file as a whole
    std::string text;

    // "levels/level03.json:12: unknown type "coin""
    std::string format(const std::string& file) const {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + text;
    }
};
