#include "platform/Resources.h"

namespace ts {

void Resources::add(const std::string& path, Prefab prefab) { prefabs_[path] = std::move(prefab); }

const Prefab* Resources::load(const std::string& path) const {
    auto it = prefabs_.find(path);
    return it == prefabs_.end() ? nullptr : &it->second;
}

std::string Resources::filePath(const std::string& relative) const {
    // Content names come from data files: refuse absolute paths and parent steps.
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos ||
        relative.find('\\') != std::string::npos)
        return {};
    return contentDir_ + "/" + relative;
}

}  // namespace ts
