#pragma once
// A composed model: simple parts (boxes, rounded boxes, cylinders, cones, spheres, quads)
// placed in model space, optionally grouped into joints that the animator moves.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ts {

enum class PartShape : uint8_t { Box, RoundedBox, Cylinder, Cone, Sphere, Quad };

struct ModelPart {
    PartShape shape = PartShape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};    // Euler degrees, like Transform
    glm::vec3 size{1.0f};        // full extents in metres
    glm::vec4 color{1.0f};       // multiplied by the renderer's material colour
    float roundness = 0.08f;     // RoundedBox: corner radius in metres
    int segments = 16;           // Cylinder, Cone, Sphere
    float topRatio = 0.0f;       // Cone: top radius over bottom radius
    bool faceted = false;        // flat-shaded facets
    // Which of MeshRenderer::materials paints the part; a slot the renderer lacks leaves the
    // part in its own colour and `texture`.
    int materialSlot = 0;
    float bulge = 0.0f;          // blend shape: how far (metres) the surface swells at weight 100
    std::string joint;           // joint that carries the part; "" = the model itself
    std::string texture;         // pattern shown when the slot's material names none
};

// A pivot the procedural motions rotate about. Names with a motion: "body", "head",
// "armL", "armR", "legL", "legR" (run cycle, sit), "palm", "finger", "thumb" (hand).
struct ModelJoint {
    std::string name;
    std::string parent;          // "" = model root
    glm::vec3 pivot{0.0f};       // model space
};

struct ModelDef {
    std::vector<ModelJoint> joints;
    std::vector<ModelPart> parts;
};

}  // namespace ts
