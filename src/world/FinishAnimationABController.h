#pragma once
// On the finish: registers the finish ATM with the game manager and arranges the ATM
// and the conveyor for the "FinishAnimationAB" variant.
#include "platform/Component.h"
#include "platform/GameObject.h"

class FinishAnimationABController : public ts::Behaviour {
public:
    ts::Ref<ts::GameObject> atmObj;
    ts::Ref<ts::GameObject> conveyer;  // its children 0 and 1 carry mesh renderers
    ts::Ref<ts::Transform> atmAbPos;

    void onStart() override;
    void ActivateAB();
};
