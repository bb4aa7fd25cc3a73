#pragma once
// Portraits by name, for Image::sprite: content registers them like models, and the renderer
// draws each once, before the first frame that follows, into a texture of its own.
//     PortraitDef d;  d.pieces.push_back({"skin:ch_banker"});
//     PortraitRegistry::add("icon:ch_banker", std::move(d));   // Image::sprite = "icon:ch_banker"
#include <string>
#include <vector>

#include "platform/render/PortraitDef.h"

namespace ts {

class PortraitRegistry {
public:
    static void add(const std::string& name, PortraitDef def);
    // nullptr for an unknown name.
    static const PortraitDef* find(const std::string& name);
    // Bumped on every add, so a renderer knows to draw again.
    static unsigned version();
    static std::vector<std::string> names();
};

}  // namespace ts
