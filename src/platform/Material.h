#pragma once
// Surface look of a mesh: colour, optional texture with offset, transparency.
#include <glm/glm.hpp>
#include <string>

namespace ts {

struct Material {
    glm::vec4 color{1.0f};
    std::string texture;            // content-relative image, or a built-in pattern name
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    bool transparent = false;       // drawn blended, after the opaque pass
    bool unlit = false;
};

}  // namespace ts
