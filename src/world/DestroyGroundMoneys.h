#pragma once
// At the end of the track: its collider, switched on by the game manager, clears the
// loose bills it touches. Carried bills pass.
#include "platform/Component.h"

class DestroyGroundMoneys final : public ts::Behaviour {
public:
    void onTriggerEnter(ts::Collider& other) override;
};
