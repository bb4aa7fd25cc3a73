#pragma once
// The coin wallet: the balance, saved on every change, and the coin labels that count
// up or down to it together, driven by one shared value.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "platform/ui/TextLabel.h"

class CurrencyManager : public Singleton<CurrencyManager> {
public:
    std::vector<ts::Ref<ts::TextLabel>> coinText;
    int32_t Currentcoin = 0;
    int32_t preCurrentCoin = 0;   // granted, not yet in the balance; shown with it
    int32_t currentcointext = 0;  // what the labels show while they count

    void onCreate() override;

    void GetCoinsFromDataBase();
    void AddCoin(int32_t coin);
    void RemoveCoin(int32_t coin);
    void AddPreCoin(int32_t coin);
    void TransferPreCoindToCurrency();
    void UpdateCoinTexts();
    void UpdateCoinTextsInstant();

private:
    void showOnLabels(int64_t amount);
};
