#pragma once
// Draws a procedural mesh with one or more materials. The blend-shape weight (0..100)
// drives the mesh's one morph target where it has one (a squash as it fills).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"

namespace ts {

enum class MeshShape : uint8_t { Box, RoundedBox, Cylinder, Sphere, Quad, Model };

class MeshRenderer final : public Component {
public:
    MeshShape shape = MeshShape::Box;
    std::string model;                 // composed model name when shape is Model
    std::vector<Material> materials{Material{}};
    float blendShapeWeight = 0.0f;
    bool castShadow = true;

    Material& material() { return materials.front(); }
};

}  // namespace ts
