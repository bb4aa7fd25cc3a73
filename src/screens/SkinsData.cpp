#include "screens/SkinsData.h"

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "screens/DataManager.h"

const ts::Prefab* SkinsData::GetSkinPrefab() const {
    return ts::Engine::get().resources().load(DataManager::Instance()->SkinsUrl + ID);
}
