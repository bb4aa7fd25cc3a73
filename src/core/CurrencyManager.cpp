/*
 * Keeps the saved balance between 0 and kMaxCoins and counts the labels towards it. A change
 * reaches Currentcoin at once and is stored under "Coin"; the labels follow through
 * currentcointext, which is set to the old balance so that the count starts there. Coins granted
 * ahead wait in preCurrentCoin, shown but not stored, until TransferPreCoindToCurrency() hands
 * them to AddCoin().
 */
#include "core/CurrencyManager.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "core/EX_TimeManager.h"
#include "platform/PreferenceStore.h"
#include "platform/SaturatingTruncate.h"
#include "platform/TweenEngine.h"

namespace {
constexpr float kAddDelaySeconds = 0.4f;
constexpr float kCountSeconds = 0.9f;

// Amounts given to the wallet are never negative: a sign error must neither take nor mint coins.
bool refusedNegative(const char* operation, int64_t coin) {
    // Zero passes, so AddCoin(0) still runs the hook and the count.
    if (coin >= 0) return false;
    ts::Log().error(std::string("CurrencyManager: ") + operation + "(" + std::to_string(coin) +
                    ") refused: the amount is negative");
    return true;
}
}  // namespace

void CurrencyManager::onCreate() {
    GetCoinsFromDataBase();
    UpdateCoinTextsInstant();
}

void CurrencyManager::GetCoinsFromDataBase() {
    Currentcoin = ts::Prefs().getInt("Coin", 0);
    if (Currentcoin >= 0) return;
    // Older builds could overdraw or wrap the balance: a debt reads as an empty wallet.
    ts::Log().warning("CurrencyManager: the stored \"Coin\" is " + std::to_string(Currentcoin) + "; stored as 0");
    Currentcoin = 0;
    ts::Prefs().setInt("Coin", 0);
}

void CurrencyManager::AddCoin(int64_t coin) {
    if (refusedNegative("AddCoin", coin)) return;
    currentcointext = Currentcoin;
    // Summed in 64 bits so that passing the cap shows: 2147483000 + 1000 is 353 over kMaxCoins,
    // and those 353 are dropped.
    const int64_t sum = static_cast<int64_t>(Currentcoin) + coin;
    if (sum > kMaxCoins && !reportedFull_) {
        reportedFull_ = true;
        ts::Log().warning("CurrencyManager: the balance is full at " + std::to_string(kMaxCoins) + " coins; " +
                          std::to_string(sum - kMaxCoins) + " more could not be kept");
    }
    Currentcoin = static_cast<int32_t>(std::min<int64_t>(sum, kMaxCoins));
    // A listener may spend coins right here; the setInt below reads Currentcoin afresh, so the
    // final balance is stored.
    coinAdded();
    ts::Ref<CurrencyManager> self(this);
    // The count aims at the balance at the end of the delay, so coins added meanwhile are
    // included. The ref covers a wallet destroyed during the wait.
    EX_TimeManager::Delay(kAddDelaySeconds).onComplete([self] {
        if (CurrencyManager* wallet = self.get()) wallet->UpdateCoinTexts();
    });
    ts::Prefs().setInt("Coin", Currentcoin);
}

bool CurrencyManager::RemoveCoin(int64_t coin) {
    if (refusedNegative("RemoveCoin", coin)) return false;
    // Compared in 64 bits; an amount that passes fits in 32, so the cast below loses nothing.
    if (coin > Currentcoin) {
        ts::Log().error("CurrencyManager: RemoveCoin(" + std::to_string(coin) + ") refused: the balance is " +
                        std::to_string(Currentcoin));
        return false;
    }
    currentcointext = Currentcoin;
    Currentcoin -= static_cast<int32_t>(coin);
    UpdateCoinTexts();
    ts::Prefs().setInt("Coin", Currentcoin);
    return true;
}

void CurrencyManager::AddPreCoin(int64_t coin) {
    if (refusedNegative("AddPreCoin", coin)) return;
    preCurrentCoin = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(preCurrentCoin) + coin, kMaxCoins));
}

void CurrencyManager::TransferPreCoindToCurrency() {
    const int32_t c = preCurrentCoin;
    // Cleared before AddCoin(), so the labels' target, the sum of both fields, does not count
    // these coins twice.
    preCurrentCoin = 0;
    AddCoin(c);
}

void CurrencyManager::UpdateCoinTexts() {
    ts::Ref<CurrencyManager> self(this);
    for (const auto& label : coinText) {
        ts::Ref<ts::TextLabel> target = label;
        if (!target) continue;
        // One tween per label, all over the shared value, so they count together.
        ts::TweenDef count = ts::TweenDef::intValue(
            [self] { return self ? static_cast<float>(self->currentcointext) : 0.0f; },
            [self](float v) {
                // The target can reach twice kMaxCoins, more than the shared value holds, so the
                // conversion has to saturate.
                if (self) self->currentcointext = ts::saturatingTruncate<int32_t>(v);
            },
            static_cast<float>(static_cast<int64_t>(Currentcoin) + preCurrentCoin), kCountSeconds, target);
        count.ease = ts::Ease::Linear;
        ts::Tweens()
            .start(count)
            .onUpdate([self, target] {
                if (self && target) target->text = EX_GameManager::prettyCurrency(self->currentcointext, "$");
            })
            .onComplete([self, target] {
                // The final text is built from the integers: a float cannot hold every amount
                // above 16777216, so the count may end slightly off.
                if (self && target)
                    target->text = EX_GameManager::prettyCurrency(
                        static_cast<int64_t>(self->preCurrentCoin) + self->Currentcoin, "$");
            });
    }
}

void CurrencyManager::UpdateCoinTextsInstant() {
    showOnLabels(static_cast<int64_t>(Currentcoin) + preCurrentCoin);
}

// A count still running overwrites this text at its next update.
void CurrencyManager::showOnLabels(int64_t amount) {
    const std::string text = EX_GameManager::prettyCurrency(amount, "$");
    for (const auto& label : coinText)
        if (ts::TextLabel* l = label.get()) l->text = text;
}
