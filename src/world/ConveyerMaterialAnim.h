#pragma once
// Scrolls the second material of its mesh along y, 1.5 texture heights per second times dir.
#include "core/MaterialSlot.h"
#include "platform/Component.h"

class ConveyerMaterialAnim : public ts::Behaviour {
public:
    int dir = 1;

    void onStart() override;
    void onUpdate() override;

private:
    MaterialSlot mat;
};
