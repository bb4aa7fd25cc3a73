#pragma once
// Trigger on the money path that gives passing money items their next look (tier 1, then
// tier 2). Only the look: an item's value is fixed at the ATM from the exchange level.
#include <cstdint>

#include "platform/GameObject.h"

class FactoryExchange : public ts::Behaviour {
public:
    int32_t tier = 0;  // 1 or 2

    void onTriggerEnter(ts::Collider& other) override;
};
