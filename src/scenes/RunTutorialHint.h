#pragma once
// The hand figure of the first level: shown until the run starts.
#include "core/EX_GameManager.h"

class RunTutorialHint : public ts::Behaviour {
public:
    void onUpdate() override {
        if (EX_GameManager::Instance()->state != EX_GameManager::STATE::Pause) gameObject().setActive(false);
    }
};
