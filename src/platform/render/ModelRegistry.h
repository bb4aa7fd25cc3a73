#pragma once
// Composed models by name, for MeshShape::Model. The built-in ones ("character", "bill",
// "goldbar", "gem", "atm", "gate", "card", "hand", "coin", "conveyor", ...) are there from
// the start; game content adds or replaces models before they are first drawn:
//     ModelDef d;  d.parts.push_back({.shape = PartShape::Box, .size = {1, 2, 1}});
//     ModelRegistry::add("pillar", std::move(d));
#include <string>
#include <vector>

#include "platform/render/ModelDef.h"

namespace ts {

class ModelRegistry {
public:
    static void add(const std::string& name, ModelDef def);
    // nullptr for an unknown name.
    static const ModelDef* find(const std::string& name);
    // Bumped on every add, so a renderer knows to rebuild what it cached.
    static unsigned version();
    static std::vector<std::string> names();
};

// Fills the registry with the game's stock models (called once, on first use).
void registerBuiltinModels();

}  // namespace ts
