#pragma once
// The catalogue holder: the entries, their offer levels (parsed at creation from the
// stored strings) and the live order in which the shop offers them.
#include <memory>
#include <string>
#include <vector>

#include "screens/CurrencyData.h"
#include "screens/SkinsData.h"
#include "services/Singleton.h"

// The stored "CurrencyOrder" when none is stored: the looks the money page offers after the
// standard one.
inline constexpr const char* kDefaultCurrencyOrder = "gem,abc";

// The ids an order names ("ch_banker,ch_lady"), as the shop reads them: the pieces between
// commas, as written.
std::vector<std::string> orderPieces(const std::string& order);

class DataManager final : public Singleton<DataManager> {
public:
    std::string CurrencyUrl = "Shop/CurrencyPacks/";
    std::string SkinsUrl = "Shop/SkinPacks/";
    std::string ShowRoomUrl = "Shop/ShowRoom/";
    // Entries are shared: the ordered lists hold these very records.
    std::vector<std::shared_ptr<CurrencyData>> CurrencyDatas;
    std::vector<std::shared_ptr<SkinsData>> SkinsDatas;
    std::vector<int> CurrencyOfferLevels;  // element 0 is always 0
    std::vector<int> SkinOfferLevels;      // element 0 is always 0
    // The look the levels' bills are built with, filled in the scene; "" when there is none.
    std::string StandardCurrencyID;

    void onCreate() override;

    std::vector<std::shared_ptr<SkinsData>> GetOrderedSkinsDatas() const;
    std::vector<std::shared_ptr<CurrencyData>> GetOrderedCurrencyList() const;
    // The money page in offer order: the standard look, then the looks of "CurrencyOrder".
    // An order that names the standard look itself puts it where it names it.
    std::vector<std::shared_ptr<CurrencyData>> GetShopCurrencyList() const;
};
