#pragma once
// A touch ring that calls for a tap: it swells and fades once a second, like a press
// spreading out, then starts again. Needs UiMotion on the same object to show the size.
#include "platform/Component.h"

class UiPulse : public ts::Behaviour {
public:
    float period = 1.0f;   // seconds per beat
    float growth = 0.35f;  // how much larger the ring gets by the end of a beat

    void onUpdate() override;
};
