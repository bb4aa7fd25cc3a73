#pragma once
// Plays the designers' motion phases on its object in an endless cycle (moving and
// rotating obstacles). An explode phase bursts the object into particles and ends it.
#include <vector>

#include "platform/Component.h"
#include "world/Phase.h"

class Traps final : public ts::Behaviour {
public:
    std::vector<Phase> Phases;
    float startDelay = 0.0f;
    int phaseCount = 0;

    void onStart() override;

private:
    void nextPhase();
    void play(const Phase& phase);
    void hold(float seconds);
    void explode();
};
