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
    // Level `index` built from `file` from the next placement on (a designer's live reload);
    // the level object stays the same, so the level lists that hold it need no change.
    void replace(size_t index, LevelFile file);

private:
    static ts::Prefab prefabOf(const std::shared_ptr<const LevelFile>& file);

    std::vector<std::unique_ptr<EX_Level>> levels_;
    std::vector<std::shared_ptr<const LevelFile>> files_;
};
