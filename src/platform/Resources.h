#pragma once
// Templates loaded by path ("Props/Crates/crate_small"), registered by the content loader.
#include <map>
#include <string>

#include "platform/Prefab.h"

namespace ts {

class Resources {
public:
    void add(const std::string& path, Prefab prefab);
    // nullptr when nothing is registered under the path.
    const Prefab* load(const std::string& path) const;
    void setContentDir(std::string dir) { contentDir_ = std::move(dir); }
    const std::string& contentDir() const { return contentDir_; }
    // Full file path of a content file, or "" when the name could leave the content folder.
    std::string filePath(const std::string& relative) const;

private:
    std::map<std::string, Prefab> prefabs_;
    std::string contentDir_ = "content";
};

// The running engine's Resources (platform/Engine.cpp).
Resources& Assets();

}  // namespace ts
