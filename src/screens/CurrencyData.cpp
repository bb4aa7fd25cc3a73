/*
 * Loads a look's template from the catalogue's CurrencyUrl joined with its ID.
 */
#include "screens/CurrencyData.h"

#include "platform/Resources.h"
#include "screens/DataManager.h"

const ts::Prefab* CurrencyData::GetCurrencyPrefab() const {
    return ts::Assets().load(DataManager::Instance()->CurrencyUrl + ID);
}
