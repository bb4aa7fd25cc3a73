#include "content/LevelFolder.h"

#include "platform/FolderFiles.h"
#include "platform/WholeFile.h"

namespace {

// A long level is a few kilobytes; a file this big is not a level.
constexpr size_t kMaxLevelBytes = 1 << 20;

// The file name without its folder and its last extension ("levels/03.json" -> "03"); a name
// that is all extension (".json") stays whole.
std::string stemOf(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    std::string why;
    const auto names = ts::listFolder(dir, ".json", why);
    if (!names) {
        error = "levels folder " + dir + " cannot be read: " + why;
        return false;
    }
    for (const std::string& name : *names)
        out.push_back(readLevelFile(ts::joinPath(dir, name)));
    return true;
}

LevelSource readLevelFile(const std::string& path) {
    LevelSource source{path, stemOf(path), {}, {}};
    ts::readWholeFile(path, kMaxLevelBytes, source.text, source.error);  // the error stays empty when read
    return source;
}
