#pragma once
// A still picture of composed models, drawn once offscreen into a texture that UI images show
// by name (an icon can be a picture of the very model it stands for). The camera looks from
// `eye` at `target` under the default sky; models stand in their rest pose.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ts {

struct PortraitPiece {
    std::string model;            // a ModelRegistry name
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};     // Euler degrees, like Transform
    glm::vec3 scale{1.0f};
};

struct PortraitDef {
    std::vector<PortraitPiece> pieces;
    glm::vec3 eye{0.0f, 1.0f, 3.0f}, target{0.0f, 1.0f, 0.0f};
    float fieldOfView = 30.0f;    // vertical, degrees
    // Toward the sun: above and behind a camera that looks along +z, as the game's does, so
    // the faces turned to it are lit.
    glm::vec3 toLight{-0.48f, 0.67f, -0.57f};
    int size = 256;               // pixels on each side
};

}  // namespace ts
