#pragma once
// Under a track ATM: hidden when ATMs push the character back ("AtmPushbackAB" 1),
// otherwise lifted to the ATM's parent so it stays when the ATM is knocked down.
#include "platform/Component.h"

class AtmGetInsideABActivate : public ts::Behaviour {
public:
    void onStart() override;
    void onUpdate() override {}
};
