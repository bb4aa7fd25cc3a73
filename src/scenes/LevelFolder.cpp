#include "scenes/LevelFolder.h"

#include <algorithm>
#include <filesystem>

#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// A long level is a few kilobytes; a file this big is not a level.
constexpr size_t kMaxLevelBytes = 1 << 20;

}  // namespace

bool readLevelFolder(const std::string& dir, std::vector<LevelSource>& out, std::string& error) {
    out.clear();
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        error = "levels folder " + dir + " cannot be read: " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) out.push_back(readLevelFile((fs::path(dir) / file.filename()).string()));
    return true;
}

LevelSource readLevelFile(const std::string& path) {
    LevelSource source{path, fs::path(path).stem().string(), {}, {}};
    ts::readWholeFile(path, kMaxLevelBytes, source.text, source.error);  // the error stays empty when read
    return source;
}
