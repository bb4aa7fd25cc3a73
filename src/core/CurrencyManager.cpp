#include "core/CurrencyManager.h"

#include "core/EX_GameManager.h"
#include "core/EX_TimeManager.h"
#include "meta/IncrementalManager.h"

namespace {
constexpr float kAddDelaySeconds = 0.4f;
constexpr float kCountSeconds = 0.9f;
}  // namespace

void CurrencyManager::onCreate() {
    GetCoinsFromDataBase();
    UpdateCoinTextsInstant();
}

void CurrencyManager::GetCoinsFromDataBase() { Currentcoin = ts::Prefs().getInt("Coin", 0); }

void CurrencyManager::AddCoin(int32_t coin) {
    currentcointext = Currentcoin;
    Currentcoin += coin;
    if (IncrementalManager* upgrades = IncrementalManager::Instance.get()) upgrades->UpdateIncrementals();
    ts::Ref<CurrencyManager> self(this);
    EX_TimeManager::Delay(kAddDelaySeconds).onComplete([self] {
        if (CurrencyManager* wallet = self.get()) wallet->UpdateCoinTexts();
    });
    ts::Prefs().setInt("Coin", Currentcoin);
}

void CurrencyManager::RemoveCoin(int32_t coin) {
    currentcointext = Currentcoin;
    Currentcoin -= coin;
    UpdateCoinTexts();
    ts::Prefs().setInt("Coin", Currentcoin);
}

void CurrencyManager::AddPreCoin(int32_t coin) { preCurrentCoin += coin; }

void CurrencyManager::TransferPreCoindToCurrency() {
    const int32_t c = preCurrentCoin;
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
                if (self) self->currentcointext = static_cast<int32_t>(v);
            },
            static_cast<float>(static_cast<int64_t>(Currentcoin) + preCurrentCoin), kCountSeconds, target);
        count.ease = ts::Ease::Linear;
        ts::Tweens()
            .start(count)
            .onUpdate([self, target] {
                if (self && target) target->text = EX_GameManager::prettyCurrency(self->currentcointext, "$");
            })
            .onComplete([self, target] {
                if (self && target)
                    target->text = EX_GameManager::prettyCurrency(
                        static_cast<int64_t>(self->preCurrentCoin) + self->Currentcoin, "$");
            });
    }
}

void CurrencyManager::UpdateCoinTextsInstant() {
    showOnLabels(static_cast<int64_t>(Currentcoin) + preCurrentCoin);
}

void CurrencyManager::showOnLabels(int64_t amount) {
    const std::string text = EX_GameManager::prettyCurrency(amount, "$");
    for (const auto& label : coinText)
        if (ts::TextLabel* l = label.get()) l->text = text;
}
