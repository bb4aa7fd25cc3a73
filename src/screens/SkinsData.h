#pragma once
// A character skin of the catalogue.
#include "screens/Data.h"

class SkinsData : public Data {
public:
    // The character model worn on the track, or nullptr when the content has none.
    const ts::Prefab* GetSkinPrefab() const;
};
