#pragma once
// Scrolls the second material of its mesh along y, 1.5 texture heights per second times dir.
#include "platform/Component.h"
#include "core/MaterialSlot.h"

class ConveyerMaterialAnim : public ts::Behaviour {
public:
    int dir = 1;

    void onStart() override;
    void onUpdate() override;

private:
    MaterialSlot mat;
};
