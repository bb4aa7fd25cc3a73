// The parts of platform/FolderFiles.h that are names alone, the same whatever holds the files.
#include "platform/FolderFiles.h"

namespace ts {

bool hasExtension(const std::string& name, const std::string& extension) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 && name.compare(dot, std::string::npos, extension) == 0;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace ts
