#include "core/CurrencyManager.h"

void CurrencyManager::onCreate() {}
void CurrencyManager::GetCoinsFromDataBase() {}
void CurrencyManager::AddCoin(int32_t) {}
void CurrencyManager::RemoveCoin(int32_t) {}
void CurrencyManager::AddPreCoin(int32_t) {}
void CurrencyManager::TransferPreCoindToCurrency() {}
void CurrencyManager::UpdateCoinTexts() {}
void CurrencyManager::UpdateCoinTextsInstant() {}
void CurrencyManager::showOnLabels(int64_t) {}
