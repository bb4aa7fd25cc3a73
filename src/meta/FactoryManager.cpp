#include "meta/FactoryManager.h"

void FactoryManager::onUpdate() {}
void FactoryManager::onFocus(bool) {}
void FactoryManager::OpenFactory(bool) {}
void FactoryManager::CloseFactory(bool) {}
void FactoryManager::OpenFactoryEvent() {}
void FactoryManager::CollectMoney() {}
void FactoryManager::MoneyEnter(ts::GameObject&) {}
void FactoryManager::SpawnMoney() {}
float FactoryManager::SpawnRate() { return 1.0f; }
float FactoryManager::AtmMaxLimit() { return 10000.0f; }
void FactoryManager::UpdateMaxLimit() {}
void FactoryManager::UpdateAtmText() {}
std::string FactoryManager::GetAtmTextMoney() { return "0"; }
