#include "content/LevelFolder.h"

#include "platform/FolderFiles.h"
#include "platform/WholeFile.h"

namespace {

// A long level is a few kilobytes; a file this big is not a level.
constexpr size_t kMaxLevelBytes = 1 << 20;

}  // namespace

bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    std::string why;
    const auto names = ts::listFolder(dir, ".json", why);
    if (!names) {
        error = "levels folder " + dir + " cannot be read: " + why;
        return false;
    }
    for (const std::string& name : *names) {
        const std::string path = dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
        LevelSource source{path, name.substr(0, name.size() - 5), {}, {}};
        ts::readWholeFile(path, kMaxLevelBytes, source.text, source.error);  // the error stays empty when read
        out.push_back(std::move(source));
    }
    return true;
}
