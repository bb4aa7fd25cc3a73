#include "meta/IncrementalManager.h"

void IncrementalManager::onCreate() {
    if (!Instance) Instance = this;
}
void IncrementalManager::onStart() {}
void IncrementalManager::StackButton() {}
void IncrementalManager::IncomeButton() {}
void IncrementalManager::StackRewardedClaim() { ClaimStack(); }
void IncrementalManager::IncomeRewardedClaim() { ClaimIncome(); }
void IncrementalManager::OnRewardedError() {}
void IncrementalManager::ClaimStack() {}
void IncrementalManager::ClaimIncome() {}
void IncrementalManager::UpdateIncrementals() {}
void IncrementalManager::UpdateStackFrontStack() {}
void IncrementalManager::GetPricesFromDatabase() {}
