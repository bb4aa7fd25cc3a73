#pragma once
// What one instanced draw needs per object: its matrix, colour, texture placement and flags.
#include <glm/glm.hpp>

namespace ts {

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};   // offset xy, scale zw
    glm::vec4 params{0.0f};                 // morph weight 0..1, unlit, fog fades alpha, -
};

}  // namespace ts
