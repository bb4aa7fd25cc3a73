#pragma once
// Lets a canvas object be moved and scaled through its transform, the way the game's
// tweens move things (coins flying, the drag hint sliding, stars growing): after each
// frame its rect is placed at its laid-out spot plus the transform's local x, y and
// sized by the transform's local scale. The canvas itself draws rects only.
#include <glm/vec2.hpp>

#include "platform/Component.h"

class UiMotion : public ts::Behaviour {
public:
    void onCreate() override;
    void onAfterFrame() override { follow(); }
    void onDisable() override { follow(); }  // hidden where it was put back, shown there again

private:
    void follow();
    glm::vec2 laidOutPosition_{0.0f};
    glm::vec2 laidOutSize_{0.0f};
};
