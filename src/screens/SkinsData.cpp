/*
 * Loads a skin's character model from SkinsUrl plus its ID.
 */
#include "screens/SkinsData.h"

#include "platform/Resources.h"
#include "screens/DataManager.h"

const ts::Prefab* SkinsData::GetSkinPrefab() const { return ts::Assets().load(DataManager::Instance()->SkinsUrl + ID); }
