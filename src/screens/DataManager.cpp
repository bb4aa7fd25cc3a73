#include "screens/DataManager.h"

void DataManager::onCreate() {}

std::vector<std::shared_ptr<SkinsData>> DataManager::GetOrderedSkinsDatas() const { return {}; }

std::vector<std::shared_ptr<CurrencyData>> DataManager::GetOrderedCurrencyList() const { return {}; }
