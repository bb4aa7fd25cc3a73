#pragma once
// A currency look of the catalogue: a replacement model for the money on the track.
#include "screens/Data.h"

class CurrencyData : public Data {
public:
    const ts::Prefab* GetCurrencyPrefab() const;
};
