#pragma once
// The designed levels, read once from the levels folder (sorted by file name).
// A bad file is skipped with a log line naming it; the others still play.
#include <memory>
#include <string>
#include <vector>

#include "core/EX_Level.h"

class LevelLibrary {
public:
    // Reads every *.json of `dir`; returns the number of levels loaded.
    size_t load(const std::string& dir);
    std::vector<EX_Level*> levels() const;

private:
    std::vector<std::unique_ptr<EX_Level>> levels_;
};
