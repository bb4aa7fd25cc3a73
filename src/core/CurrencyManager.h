#pragma once
// The coin wallet: the balance, saved on every change, and the coin labels that count
// up or down to it together, driven by one shared value. The balance never goes below 0
// and never wraps: it stops at the largest value the "Coin" key holds.
#include <cstdint>
#include <vector>

#include "platform/ui/TextLabel.h"
#include "services/Hook.h"
#include "services/Singleton.h"

class CurrencyManager final : public Singleton<CurrencyManager> {
public:
    std::vector<ts::Ref<ts::TextLabel>> coinText;
    int32_t Currentcoin = 0;
    int32_t preCurrentCoin = 0;   // granted, not yet in the balance; shown with it
    int32_t currentcointext = 0;  // what the labels show while they count

    void onCreate() override;

    static constexpr int32_t kMaxCoins = INT32_MAX;

    void GetCoinsFromDataBase();
    // A negative amount is refused; coins beyond kMaxCoins are not kept (logged once a scene).
    void AddCoin(int64_t coin);
    // Takes `coin` only when the balance covers it; false, with an error line, when it is
    // refused (more than the balance, or negative).
    bool RemoveCoin(int64_t coin);
    void AddPreCoin(int64_t coin);
    void TransferPreCoindToCurrency();
    void UpdateCoinTexts();
    void UpdateCoinTextsInstant();

    // After every AddCoin: the upgrades above re-check what the balance now affords.
    static inline Hook<void()> coinAdded;

private:
    bool reportedFull_ = false;

    void showOnLabels(int64_t amount);
};
