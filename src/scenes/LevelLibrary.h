#pragma once
// The designed levels, read once from the levels folder (sorted by file name). A file with
// any fault is skipped with a log line per fault naming file and line; the others still play.
// The folder can be read at once (load) or a file at a time (open, then loadNext), so the
// start scene can parse them while it waits.
#include <memory>
#include <string>
#include <vector>

#include "content/LevelFile.h"
#include "content/LevelFolder.h"
#include "core/EX_Level.h"

class LevelLibrary {
public:
    // Reads every *.json of `dir`; returns the number of levels loaded.
    size_t load(const std::string& dir);
    // Forgets the levels it had and reads the folder's files, parsing none yet.
    void open(const std::string& dir);
    // Parses the next file read by open(); false when none is left.
    bool loadNext();
    // Files read and not parsed yet.
    size_t filesLeft() const { return sources_.size() - nextSource_; }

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
    std::vector<LevelSource> sources_;
    size_t nextSource_ = 0;
};
