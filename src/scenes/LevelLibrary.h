#pragma once
// The designed levels, read once from the levels folder (sorted by file name). A file with
// any fault is skipped with a log line per fault naming file and line; the others still play.
#include <memory>
#include <string>
#include <vector>

#include "content/LevelFile.h"
#include "core/EX_Level.h"

class LevelLibrary {
public:
    // Reads every *.json of `dir`; returns the number of levels loaded.
    size_t load(const std::string& dir);
    std::vector<EX_Level*> levels() const;
    // The parsed file behind each level, in the same order.
    const LevelFile& file(size_t index) const { return *files_.at(index); }
    size_t size() const { return levels_.size(); }

private:
    std::vector<std::unique_ptr<EX_Level>> levels_;
    std::vector<std::shared_ptr<const LevelFile>> files_;
};
