/*
 * Parses the offer levels when the manager is created and builds the ordered lists on request.
 * Each ordered getter reads its order string afresh, splits it with orderPieces and picks the
 * matching records from the catalogue, so a changed order shows at the next call. The lists share
 * their records with the catalogue, so a status change through one is seen in the other.
 */
#include "screens/DataManager.h"

#include <algorithm>
#include <climits>

#include "platform/PreferenceStore.h"
#include "services/DesignParams.h"
#include "services/WholeNumbers.h"

namespace {

// Offer levels after the leading 0: displayed levels, read whole or replaced whole by the
// default list, so each level stays with its skin.
void appendOfferLevels(const std::vector<int64_t>& list, std::vector<int>& levels) {
    for (const int64_t level : list) levels.push_back(static_cast<int>(level));
}

template <class Entry>
std::vector<std::shared_ptr<Entry>> ordered(const std::vector<std::shared_ptr<Entry>>& catalogue,
                                            const std::string& order) {
    std::vector<std::shared_ptr<Entry>> out;
    // The order string decides both sequence and membership: an entry it doesn't name is left out,
    // an unknown id is skipped, and an id named twice appears twice.
    for (const std::string& piece : orderPieces(order))
        for (const auto& entry : catalogue)
            if (entry && entry->ID == piece) {
                out.push_back(entry);
                break;
            }
    return out;
}

}  // namespace

// "gem,abc" gives "gem" and then, after the last comma, "abc". Spaces stay in the piece, and an
// empty order gives one empty piece.
std::vector<std::string> orderPieces(const std::string& order) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t comma = order.find(','); comma != std::string::npos; comma = order.find(',', from)) {
        pieces.push_back(order.substr(from, comma - from));
        from = comma + 1;
    }
    pieces.push_back(order.substr(from));
    return pieces;
}

void DataManager::onCreate() {
    // The zeros go in before the parsed levels, so those start at element 1: "1,2,3" becomes 0, 1,
    // 2, 3.
    CurrencyOfferLevels.push_back(0);
    SkinOfferLevels.push_back(0);
    static const std::string kCurrencyLevels = "1,2,3";
    const std::string currencyLevels = ts::Prefs().getString("CurrencyOfferLevels", kCurrencyLevels);
    appendOfferLevels(wholeNumbersOr("CurrencyOfferLevels", currencyLevels, kCurrencyLevels, 1, INT_MAX),
                      CurrencyOfferLevels);
    appendOfferLevels(designList(&DPManager::SkinOfferLevels), SkinOfferLevels);
}

std::vector<std::shared_ptr<SkinsData>> DataManager::GetOrderedSkinsDatas() const {
    return ordered(SkinsDatas, designString(&DPManager::SkinsOrder));
}

std::vector<std::shared_ptr<CurrencyData>> DataManager::GetOrderedCurrencyList() const {
    return ordered(CurrencyDatas, ts::Prefs().getString("CurrencyOrder", kDefaultCurrencyOrder));
}

std::vector<std::shared_ptr<CurrencyData>> DataManager::GetShopCurrencyList() const {
    std::vector<std::shared_ptr<CurrencyData>> looks = GetOrderedCurrencyList();
    if (StandardCurrencyID.empty()) return looks;
    const auto standard = [this](const std::shared_ptr<CurrencyData>& look) {
        return look && look->ID == StandardCurrencyID;
    };
    if (std::any_of(looks.begin(), looks.end(), standard)) return looks;
    // A standard look that the catalogue doesn't hold leaves the list as ordered.
    const auto it = std::find_if(CurrencyDatas.begin(), CurrencyDatas.end(), standard);
    if (it != CurrencyDatas.end()) looks.insert(looks.begin(), *it);
    return looks;
}
