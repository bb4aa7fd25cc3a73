#pragma once
// Canvas objects that give way to the world while something is shown there: when `whileShown`
// comes up they slide up out of the screen and hide, and when it goes they come back down.
// The run's top labels (the level, the coins) give way to the money column as it rises.
// Each object needs a UiMotion, which carries the slide onto its rect.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class UiGiveWay : public ts::Behaviour {
public:
    ts::Ref<ts::GameObject> whileShown;
    std::vector<ts::Ref<ts::GameObject>> objects;

    void onAfterFrame() override;

private:
    bool away_ = false;
};
