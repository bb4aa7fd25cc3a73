#include "meta/FactoryObject.h"

void FactoryObject::onStart() { UpdateValues(); }
void FactoryObject::Init() { UpdateValues(); }
void FactoryObject::UpdateValues() {}
void FactoryObject::BuildingRewarded() {}
void FactoryObject::ExchangeRewarded() {}
void FactoryObject::AtmRewarded() {}
void FactoryObject::SpawnerRewarded() {}
void FactoryObject::LevelUp() {}
void FactoryObject::ExchangeLevelUp() {}
void FactoryObject::AtmLevelUp() {}
void FactoryObject::MoneySpawnerLevelUp() {}
void FactoryObject::Error() {}
void FactoryObject::IntroBuildButton() {}
