#pragma once
// The concrete game manager of the run: one per scene load.
#include "core/GameManager.h"

class EX_GameManager : public GameManager<EX_GameManager> {
public:
    float handScore = 0.0f;
    float atmCollectedMoney = 0.0f;
    float atmCollectedObjCount = 0.0f;
    float multiply = 0.9f;

    void Win() override;
    void Lose() override;
};
