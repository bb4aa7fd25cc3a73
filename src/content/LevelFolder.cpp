#include "content/LevelFolder.h"

#include "platform/FileReader.h"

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
        out.push_back({path, name.substr(0, name.size() - 5), ts::readTextFile(path).value_or("")});
    }
    return true;
}
