#pragma once
// The screen the start scene shows while its loader waits for the ad network, as the loader
// drives it: a bar to move, and the moment the game scene is about to load. The scene builds
// its own (scenes/StartSceneSplash).
#include "platform/GameObject.h"

class LoadingScreen : public ts::Behaviour {
public:
    // Where the bar is heading, 0 to 1.
    float progress = 0.0f;

    // The game scene is about to load.
    virtual void handOver() = 0;
};
