#pragma once
// The one record of every tunable number's default. Consumers read the preference key
// with the field as default (DesignParams.h); remote values reach them through the cache
// that VantorSdk refreshes.
#include <string>

#include "services/Singleton.h"

class DPManager final : public Singleton<DPManager> {
public:
    int buttoninterval = 2;
    int interstitialIntervarl = 30;
    int banner = 1;
    int PlayerSensivity = 800;
    int firstInterstitialLevel = 2;
    int PlayerSpeed = 8;
    int KeepWalking = 1;
    int AtmPushbackAB = 0;
    int StackFrontStackLimit = 15;
    int StackAmount = 3;
    int IncrementalRewardedAB = 0;
    int FinishAnimationAB = 0;
    int HapticsForceDeactive = 0;
    int Factory_Intro_Level = 3;
    int FactoryButtonAB = 0;
    float IncomeUpgradeValue = 0.4f;
    std::string IncIncomePriceList = "200,550,1000,1600,2000,2550,3000,4200,5500,6200,8550,9000,9500,10000,10250";
    std::string IncStackPriceList = "200,550,1000,1600,2000,2550,3000,4200,5500,6200,8550,9000,9500,10000,10250";
    std::string SkinsOrder = "ch_banker,ch_vampire,ch_lady,ch_rapper,ch_footballer,ch_santa";
    std::string SkinOfferLevels = "4,8,12,16,20";
    int HapticsActive = 1;
    float IncomeValue = 1.0f;
};
