#pragma once
// Draws its object's rect (and all under it) over every other canvas object while `when`
// holds: the wallet over the level-complete panel, so the reward's coins are seen landing in
// it and its count going up.
#include <functional>

#include "platform/Component.h"

class UiOnTop : public ts::Behaviour {
public:
    std::function<bool()> when;

    void onAfterFrame() override;
};
