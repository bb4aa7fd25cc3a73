#pragma once
// On a track ATM: the first bill in and the first bump of the character, each sent once.
#include "platform/Component.h"

class AtmEventCheck final : public ts::Behaviour {
public:
    void FirstMoney();
    void FirstBump();

private:
    bool firstMoney = false;
    bool firstBump = false;
};
