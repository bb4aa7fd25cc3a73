#include "scenes/LevelLibrary.h"

#include <unordered_map>

#include "content/LevelFolder.h"
#include "content/LevelReader.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "scenes/LevelContent.h"

namespace {

// A level read is a function of its path and text alone. Every fresh engine reads the folder
// again (the bot plays each level many times, one engine a run), so a file whose text has not
// changed since the last read keeps the level parsed then; one entry a path, so the memo holds
// no more than the folders read.
struct RememberedRead {
    std::string text;
    std::shared_ptr<const LevelReadResult> read;
};

std::shared_ptr<const LevelReadResult> readRemembered(const LevelSource& source) {
    static std::unordered_map<std::string, RememberedRead> memo;
    if (!source.error.empty()) return std::make_shared<const LevelReadResult>(LevelReader::read(source));
    RememberedRead& entry = memo[source.path];
    if (!entry.read || entry.text != source.text) {
        entry.read = std::make_shared<const LevelReadResult>(LevelReader::read(source));
        entry.text = source.text;
    }
    return entry.read;
}

}  // namespace

size_t LevelLibrary::load(const std::string& dir) {
    open(dir);
    while (loadNext()) {
    }
    return levels_.size();
}

void LevelLibrary::open(const std::string& dir) {
    levels_.clear();
    files_.clear();
    sources_.clear();
    nextSource_ = 0;
    std::string error;
    if (!readLevelFolder(dir, sources_, error)) {
        sources_.clear();
        ts::Log().error(error);
    }
}

bool LevelLibrary::loadNext() {
    if (nextSource_ >= sources_.size()) return false;
    LevelSource& source = sources_[nextSource_++];
    const std::shared_ptr<const LevelReadResult> read = readRemembered(source);
    source.text.clear();
    source.text.shrink_to_fit();
    if (!read->ok()) {
        for (const LevelFault& f : read->faults) ts::Log().error(f.format(source.path));
        ts::Log().error(source.path + ": level skipped (" + std::to_string(read->faults.size()) +
                        (read->faults.size() == 1 ? " fault)" : " faults)"));
        return true;
    }
    std::shared_ptr<const LevelFile> file(read, &read->level);
    auto level = std::make_unique<EX_Level>();
    level->source = source.path;
    level->levelPrefab = prefabOf(file);
    levels_.push_back(std::move(level));
    files_.push_back(std::move(file));
    return true;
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
