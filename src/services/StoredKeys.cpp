#include "services/StoredKeys.h"

#include "services/DesignParams.h"
#include "services/LiveClient.h"

namespace {

// Besides the design parameters' cache keys, which come from their own table; grouped by
// what they hold.
// clang-format off
constexpr std::string_view kGameKeys[] = {
    "Coin", "PendingLevelReward", "level", "HighScorePos", "SoundActive",
    "IncStackLevel", "IncIncomeLevel", "IncStackPrice", "IncIncomePrice",
    "FactoryObjbuildingLevel", "FactoryObjspawnerLevel", "FactoryObjexchangeLevel", "FactoryObjatmLevel",
    "FactoryMoneySpawnRate", "FactoryAtmMaxLimit", "factory_moneyatm", "LastTime",
    "CurrencyOfferLevels", "CurrencyOrder",
    LiveClient::kInstallIdKey, LiveEventQueue::kPrefKey,
};
// clang-format on

template <size_t N>
bool inTable(const DesignParam (&table)[N], std::string_view key) {
    for (const DesignParam& p : table)
        if (key == p.prefKey) return true;
    return false;
}

}  // namespace

bool isStoredKey(std::string_view key) {
    for (std::string_view k : kGameKeys)
        if (key == k) return true;
    return inTable(kDesignParams, key) || inTable(kPlayerParams, key);
}
