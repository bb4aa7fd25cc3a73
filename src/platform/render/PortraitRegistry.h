#pragma once
// Portraits by name, for Image::sprite: content registers them like models, and the renderer
// draws each once into a texture of its own: through its warm-up while one is on (RenderWarmUp),
// otherwise before the first frame that follows.
//     PortraitDef d;  d.pieces.push_back({"crate"});
//     PortraitRegistry::add("icon:crate", std::move(d));   // Image::sprite = "icon:crate"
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
