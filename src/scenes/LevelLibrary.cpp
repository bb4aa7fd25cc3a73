/*
 * Loads a folder of level files and keeps, for each one without faults, the level object and its
 * file at the same index of two lists. A level's prefab builds the track content only when it is
 * instantiated, from the file it shares.
 */
#include "scenes/LevelLibrary.h"

#include "content/LevelFolder.h"
#include "content/LevelReader.h"
#include "platform/Engine.h"
#include "scenes/LevelContent.h"

size_t LevelLibrary::load(const std::string& dir) {
    levels_.clear();
    files_.clear();
    std::vector<LevelSource> sources;
    std::string error;
    // The lists are already cleared, so an unreadable folder leaves the library empty.
    if (!readLevelFolder(dir, sources, error)) {
        ts::Log().error(error);
        return 0;
    }
    for (const LevelSource& source : sources) {
        LevelReadResult read = LevelReader::read(source);
        if (!read.ok()) {
            for (const LevelFault& f : read.faults) ts::Log().error(f.format(source.path));
            ts::Log().error(source.path + ": level skipped (" + std::to_string(read.faults.size()) +
                            (read.faults.size() == 1 ? " fault)" : " faults)"));
            // One fault drops the whole file and later levels move up, so an index counts good
            // levels, not files in the folder.
            continue;
        }
        auto file = std::make_shared<const LevelFile>(std::move(read.level));
        auto level = std::make_unique<EX_Level>();
        level->source = source.path;
        level->levelPrefab = prefabOf(file);
        levels_.push_back(std::move(level));
        files_.push_back(std::move(file));
    }
    return levels_.size();
}

// The level object stays and only its prefab changes, so pointers from levels() remain valid. A
// bad index throws before anything is altered.
void LevelLibrary::replace(size_t index, LevelFile file) {
    auto shared = std::make_shared<const LevelFile>(std::move(file));
    levels_.at(index)->levelPrefab = prefabOf(shared);
    files_.at(index) = std::move(shared);
}

// The function holds its own share of the file, which keeps it alive after replace() or load().
ts::Prefab LevelLibrary::prefabOf(const std::shared_ptr<const LevelFile>& file) {
    return ts::Prefab("Level " + file->name,
                      [file](ts::Transform* parent) -> ts::GameObject& { return buildLevelContent(file, parent); });
}

// The library keeps ownership; these pointers last until load() clears the list.
std::vector<EX_Level*> LevelLibrary::levels() const {
    std::vector<EX_Level*> out;
    out.reserve(levels_.size());
    for (const auto& l : levels_) out.push_back(l.get());
    return out;
}
