#include "app/EconomyTables.h"

#include <algorithm>

#include "bot/FreshGame.h"
#include "meta/IncrementalManager.h"
#include "screens/DataManager.h"
#include "screens/ShopManager.h"

namespace {

// The steps a player can buy: one per level below the maximum (none stated: one per entry),
// each the list's entry for that level or its last once the list runs out.
std::vector<int64_t> ladder(const std::vector<int32_t>& prices, int32_t maxLevel) {
    std::vector<int64_t> steps;
    if (prices.empty()) return steps;
    const size_t count = maxLevel < 0 ? prices.size() : static_cast<size_t>(maxLevel);
    for (size_t n = 0; n < count; ++n) steps.push_back(prices[std::min(n, prices.size() - 1)]);
    return steps;
}

}  // namespace

EconomyTables readEconomyTables(const std::string& levelsDir, const std::string& contentDir) {
    EconomyTables t;
    FreshGame game(levelsDir, 0, contentDir);
    game.engine().frame(1.0f / 60.0f);  // the start moments read the price lists
    if (const IncrementalManager* m = IncrementalManager::Instance.get()) {
        t.stackPrices = ladder(m->stackLevelPricesInt, m->stackMaxLevel);
        t.incomePrices = ladder(m->incomeLevelPricesInt, m->incomeMaxLevel);
    }
    const DataManager* data = DataManager::Instance();
    const ShopManager* shop = ShopManager::Instance();
    if (data && shop) {
        const std::vector<int>& levels = data->SkinOfferLevels;
        for (size_t i = 0; i < shop->SkinsOrderedData.size() && i < levels.size(); ++i)
            if (const SkinsData* s = shop->SkinsOrderedData[i].get()) t.skins.push_back({s->ID, s->Name, levels[i]});
    }
    return t;
}
