#include "scenes/LevelFolder.h"

#include "platform/Folders.h"
#include "platform/WholeFile.h"

namespace {

// A long level is a few kilobytes; a file this big is not a level.
constexpr size_t kMaxLevelBytes = 1 << 20;

constexpr char kExtension[] = ".json";
constexpr size_t kExtensionLength = sizeof kExtension - 1;

// "a.json" is a level file, ".json" (a hidden file with no extension) is not.
bool isLevelFileName(const std::string& name) {
    return name.size() > kExtensionLength && name.compare(name.size() - kExtensionLength, kExtensionLength, kExtension) == 0;
}

// The file's name without its folder and its last extension ("levels/a.b.json" -> "a.b"); a
// name whose only dot leads it (".json") has no extension.
std::string fileStem(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    if (name == ".." || dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

}  // namespace

bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    std::vector<std::string> names;
    if (!ts::listFiles(dir, names, error)) {
        error = "levels folder " + dir + " cannot be read: " + error;
        return false;
    }
    for (const std::string& name : names)
        if (isLevelFileName(name)) out.push_back(readLevelFile(ts::joinPath(dir, name)));
    return true;
}

LevelSource readLevelFile(const std::string& path) {
    LevelSource source{path, fileStem(path), {}, {}};
    ts::readWholeFile(path, kMaxLevelBytes, source.text, source.error);  // the error stays empty when read
    return source;
}
