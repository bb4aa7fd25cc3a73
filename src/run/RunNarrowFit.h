#pragma once
// Keeps a world thing that hangs beside the runner (the column's counter, the BEST label) in
// its place in a portrait picture narrower than 9 by 16: on a 9:19.5 or 9:20 phone the camera
// sees less to each side, so its offset from its parent and its size shrink with the picture's
// width. As wide a picture as 9 by 16 or wider leaves it as built.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class RunNarrowFit : public ts::Behaviour {
public:
    glm::vec3 offset{0.0f};  // local position and scale at 9 by 16
    glm::vec3 size{1.0f};

    void onAfterFrame() override;
    // The share of its 9:16 width a picture of this aspect (width / height) keeps each thing at.
    static float factor(float aspect);
};
