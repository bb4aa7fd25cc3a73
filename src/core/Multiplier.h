#pragma once
// One multiplier step beside the finish column: grey until the character reaches it.
#include <glm/vec4.hpp>

#include "core/MaterialSlot.h"
#include "platform/Component.h"

class Multiplier final : public ts::Behaviour {
public:
    bool hit = false;
    glm::vec4 mainColor{1.0f};
    glm::vec4 greyColor{0.5f, 0.5f, 0.5f, 1.0f};
    MaterialSlot mat;

    void onStart() override;
    void Hit();
};
