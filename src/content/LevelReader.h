#pragma once
// Reads and checks one level file. Any fault makes the level unplayable; the faults name
// the line of the offending object so the validator and the game's log can point at it.
#include <string>
#include <vector>

#include "content/LevelFault.h"
#include "content/LevelFile.h"
#include "content/LevelFolder.h"

struct LevelReadResult {
    LevelFile level;
    std::vector<LevelFault> faults;  // in line order
    bool ok() const { return faults.empty(); }
};

class LevelReader {
public:
    // `fallbackName` names the level when the file gives no "name".
    static LevelReadResult read(const std::string& text, const std::string& fallbackName);
    // A file of a levels folder; one that could not be read has that as its fault.
    static LevelReadResult read(const LevelSource& source);
};
