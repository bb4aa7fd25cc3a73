#pragma once
// Composed models by name, for MeshShape::Model. The game registers its own (its stock
// models at start, content later), adding or replacing models before they are first drawn:
//     ModelDef d;  d.parts.push_back({.shape = PartShape::Box, .size = {1, 2, 1}});
//     ModelRegistry::add("pillar", std::move(d));
#include <string>
#include <vector>

#include "platform/StringArg.h"
#include "platform/render/ModelDef.h"

namespace ts {

class ModelRegistry {
public:
    static void add(StringArg name, ModelDef def);
    // nullptr for an unknown name.
    static const ModelDef* find(const std::string& name);
    // Bumped on every add, so a renderer knows to rebuild what it cached.
    static unsigned version();
    static std::vector<std::string> names();
};

}  // namespace ts
