#pragma once
// On the money tag over the runner's head: a lost run has nothing left to show, so the tag
// goes rather than leave a stray "0" lying on the finish disc under the game-over panel.
// (A won run hands the tag over to the column's counter.)
#include "core/EX_GameManager.h"

class RunMoneyTag : public ts::Behaviour {
public:
    void onAfterFrame() override {
        const EX_GameManager* gm = EX_GameManager::Instance();
        if (gm && gm->state == EX_GameManager::STATE::Lose) gameObject().setActive(false);
    }
};
