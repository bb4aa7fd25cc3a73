#pragma once
// Sunlight along its transform's forward, with a soft two-tone ambient (sky above, ground
// below) so faces turned away from the sun still read.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ts {

class DirectionalLight final : public Component {
public:
    glm::vec3 color{0.78f, 0.75f, 0.70f};
    float intensity = 1.0f;
    glm::vec3 ambientSky{0.43f, 0.46f, 0.54f};
    glm::vec3 ambientGround{0.30f, 0.28f, 0.29f};
};

}  // namespace ts
