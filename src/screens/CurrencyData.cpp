#include "screens/CurrencyData.h"

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "screens/DataManager.h"

const ts::Prefab* CurrencyData::GetCurrencyPrefab() const {
    return ts::Engine::get().resources().load(DataManager::Instance()->CurrencyUrl + ID);
}
