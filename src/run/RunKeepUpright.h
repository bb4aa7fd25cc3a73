#pragma once
// Keeps its object's world rotation level and facing down the track whatever its parent
// does, so the money tags over the runner read the right way round when it turns to sit.
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Transform.h"

class RunKeepUpright : public ts::Behaviour {
public:
    void onAfterFrame() override { transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
};
