#pragma once
// The two run upgrades bought before the first tap: the starting stack (bills in hand,
// then gold, then gem) and the income per bill. Prices follow remotely set lists; when
// coins are short a button can offer the level for a rewarded video ("IncrementalRewardedAB").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

class IncrementalManager : public ts::Behaviour {
public:
    // The instance of the current scene; read it with Instance.get(), which is empty between scenes.
    static inline ts::Ref<IncrementalManager> Instance;

    std::vector<int32_t> incomeLevelPricesInt;  // entry n: price of the upgrade from level n
    std::vector<int32_t> stackLevelPricesInt;
    ts::Ref<ts::Button> stackButton, incomeButton;
    ts::Ref<ts::TextLabel> stackPriceText, stackLevelText, incomePriceText, incomeLevelText;
    ts::Ref<ts::GameObject> stackRwObj, incomeRwObj;              // rewarded-video look
    ts::Ref<ts::GameObject> stackBuyObj, incomeBuyObj;            // coin-price look
    ts::Ref<ts::GameObject> stackMaxLevelObj, incomeMaxLevelObj;  // maximum-level look
    int32_t stackMaxLevel = 0;   // computed at start
    int32_t incomeMaxLevel = 0;  // set by the scene; 0 refuses every coin purchase of income
    bool doRwOnce = false;       // variant 0 has offered the rewarded look in this scene
    bool boughtOnce = false;     // a coin purchase happened in this scene
    int32_t lastPressed = 0;     // last coin purchase in this scene: 0 none, 1 stack, 2 income

    void onCreate() override;
    void onStart() override;

    void StackButton();
    void IncomeButton();
    void StackRewardedClaim();
    void IncomeRewardedClaim();
    void OnRewardedError();
    void ClaimStack();
    void ClaimIncome();
    void UpdateIncrementals();
    void UpdateStackFrontStack();
    void GetPricesFromDatabase();
};
