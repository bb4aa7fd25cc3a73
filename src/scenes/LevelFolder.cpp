#include "scenes/LevelFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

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
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({(fs::path(dir) / file.filename()).string(), file.stem().string(), text.str()});
    }
    return true;
}
