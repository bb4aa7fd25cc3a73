#pragma once
// Keeps its object's local position on the centre of another canvas rect, measured from
// the centre of its own parent's rect: a target that transform tweens in that parent's
// space can fly to (the coin counter's icon, for the coins of the fly effect).
#include "platform/Component.h"
#include "platform/ui/UiRect.h"

class UiSpot : public ts::Behaviour {
public:
    ts::Ref<ts::UiRect> target;

    void onUpdate() override;
};
