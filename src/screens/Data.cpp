/*
 * Loads an entry's showroom template by path, and keeps its status in memory and preferences
 * alike.
 */
#include "screens/Data.h"

#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "screens/DataManager.h"

const ts::Prefab* Data::GetDummyGameObject() const {
    return ts::Assets().load(DataManager::Instance()->ShowRoomUrl + ID + "_dummy");
}

void Data::ChangeStatus(int st) {
    status = st;
    ts::Prefs().setInt(ID, st);
}
