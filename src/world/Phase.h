#pragma once
// One step of a Traps motion cycle, as the designers set it.
#include <glm/vec3.hpp>

#include "platform/Ease.h"
#include "world/mode.h"

struct Phase {
    ::mode mode = ::mode::move;
    glm::vec3 vector{0.0f};  // move: world offset; rotate: Euler degrees about the world axes
    float time = 1.0f;       // seconds of motion
    ts::Ease easeType = ts::Ease::Linear;
    float delay = 0.0f;      // hold after the motion
};
