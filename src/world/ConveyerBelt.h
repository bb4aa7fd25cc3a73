#pragma once
// Scrolls its renderer's texture sideways, one texture width per second.
#include <glm/vec2.hpp>

#include "core/MaterialSlot.h"
#include "platform/Component.h"

class ConveyerBelt : public ts::Behaviour {
public:
    void onStart() override;
    void onUpdate() override;

private:
    glm::vec2 offset{0.0f};
    MaterialSlot material_;
};
