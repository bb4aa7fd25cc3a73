#pragma once
// What the camera shows this frame, for things that must stay readable in it: the window, the
// world-to-clip projection and where the strip along the bottom edge that they keep out of
// (the banner's) starts.
#include <glm/glm.hpp>

#include "platform/GameObject.h"

struct RunPicture {
    glm::vec2 screen{1.0f};
    glm::mat4 viewProj{1.0f};
    float bottom = 0.0f;  // window pixels from the top

    // `bottomSpace`: canvas units of the strip. `camera` keeps the main camera's object
    // between frames (a scene search only when it has gone or is switched off).
    static RunPicture now(float bottomSpace, ts::Ref<ts::GameObject>& camera);
    // `at`, raised in steps of `step` metres (at most `tries`) until it shows above the strip.
    glm::vec3 aboveBottom(glm::vec3 at, float step, int tries) const;
};
