#pragma once
// The view the world is drawn from: put it on the object tagged "MainCamera". It looks along
// its transform's forward (+Z) with +Y up, +X to the right of the screen. The sky is a
// gradient from the horizon colour to the zenith colour; fog blends distant surfaces toward
// the fog colour between fogStart and fogEnd (metres from the eye).
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ts {

class Camera final : public Component {
public:
    // The tag the renderer draws the world from.
    static constexpr const char* kTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 300.0f;
    glm::vec3 skyTop{0.33f, 0.62f, 0.96f};
    glm::vec3 skyHorizon{0.80f, 0.90f, 1.00f};
    glm::vec3 fogColor{0.80f, 0.90f, 1.00f};
    float fogStart = 40.0f;
    float fogEnd = 140.0f;
};

}  // namespace ts
