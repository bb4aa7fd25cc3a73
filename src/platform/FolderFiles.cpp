#include "platform/FolderFiles.h"

#include <algorithm>
#include <filesystem>

namespace ts {

std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == extension) names.push_back(it->path().filename().string());
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ts
