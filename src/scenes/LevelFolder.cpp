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

}  // namespace

bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    std::vector<std::string> names;
    if (!ts::listFiles(dir, names, error)) {
        error = "levels folder " + dir + " cannot be read: " + error;
        return false;
    }
    for (const std::string& name : names) {
        if (!isLevelFileName(name)) continue;
        LevelSource source{ts::joinPath(dir, name), name.substr(0, name.size() - kExtensionLength), {}, {}};
        ts::readWholeFile(source.path, kMaxLevelBytes, source.text, source.error);  // the error stays empty when read
        out.push_back(std::move(source));
    }
    return true;
}
