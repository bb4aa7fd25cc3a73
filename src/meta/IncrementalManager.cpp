#include "meta/IncrementalManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/SoundId.h"
#include "meta/LevelEvent.h"
#include "platform/NumberText.h"
#include "platform/SaturatingTruncate.h"
#include "services/ADManager.h"
#include "services/AbVariants.h"
#include "services/DesignParams.h"
#include "world/HitCheck.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"

namespace {

using IM = IncrementalManager;

// What differs between the two upgrades; every rule below is shared.
struct Upgrade {
    const char* levelKey;
    const char* priceKey;
    std::string DPManager::*defaultList;
    std::vector<int32_t> IM::*prices;
    ts::Ref<ts::Button> IM::*button;
    ts::Ref<ts::GameObject> IM::*rwObj;
    ts::Ref<ts::GameObject> IM::*buyObj;
    ts::Ref<ts::GameObject> IM::*maxLevelObj;
    ts::Ref<ts::TextLabel> IM::*priceText;
    ts::Ref<ts::TextLabel> IM::*levelText;
    int32_t IM::*maxLevel;
    float levelDefaultInBuyTest;  // the stack's maximum test reads a missing level as 1
    bool maxLookNeedsPositiveMax; // the income's maximum look needs a positive maximum
    ADManager::Buttons reason;
    const char* boughtEvent;
    int32_t pressedId;            // lastPressed value
};

const Upgrade kStack{"IncStackLevel", "IncStackPrice", &DPManager::IncStackPriceList,
                     &IM::stackLevelPricesInt, &IM::stackButton, &IM::stackRwObj, &IM::stackBuyObj,
                     &IM::stackMaxLevelObj, &IM::stackPriceText, &IM::stackLevelText, &IM::stackMaxLevel,
                     1.0f, false, ADManager::Buttons::Inc_Stack, "StackButtonBought", 1};
const Upgrade kIncome{"IncIncomeLevel", "IncIncomePrice", &DPManager::IncIncomePriceList,
                      &IM::incomeLevelPricesInt, &IM::incomeButton, &IM::incomeRwObj, &IM::incomeBuyObj,
                      &IM::incomeMaxLevelObj, &IM::incomePriceText, &IM::incomeLevelText, &IM::incomeMaxLevel,
                      0.0f, true, ADManager::Buttons::Inc_Income, "IncomeButtonBought", 2};

// Levels are whole numbers, stored as floats; past 2^24 a float cannot count on by one, so
// there nothing more is for sale.
constexpr float kLevelCap = 16777216.0f;

// The stored level as a whole number from 0 to kLevelCap: a damaged or hand-made value (NaN,
// -1e30, 2.5) would sell levels that never come. NaN and below 0 read as 0, a fraction as
// its whole part, above the cap as the cap; each such value is named once.
float level(const Upgrade& u, float def = 0.0f) {
    const float stored = ts::Prefs().getFloat(u.levelKey, def);
    const float read = std::isnan(stored) ? 0.0f : std::clamp(std::trunc(stored), 0.0f, kLevelCap);
    if (read != stored) {
        static std::set<std::string> told;
        const std::string fault = std::string("IncrementalManager: stored \"") + u.levelKey + "\" is " +
                                  ts::formatNumber(stored) + ", not a whole number from 0 to " +
                                  ts::formatNumber(kLevelCap) + "; read as " + ts::formatNumber(read);
        if (told.insert(fault).second) ts::Log().warning(fault);
    }
    return read;
}

// Entry `lvl` of the list, the last one once the level passes its end.
size_t priceIndex(const std::vector<int32_t>& prices, float lvl) {
    const int64_t last = static_cast<int64_t>(prices.size()) - 1;
    return static_cast<size_t>(std::clamp<int64_t>(ts::saturatingTruncate<int64_t>(lvl), 0, last));
}

// Prices are whole coins from the list, compared and paid exactly: the stored float copy
// cannot hold every price (2147483000 reads back as 2147483008). Before the start has read
// the lists nothing is for sale.
int64_t price(const IM& m, const Upgrade& u) {
    const std::vector<int32_t>& prices = m.*u.prices;
    return prices.empty() ? INT64_MAX : prices[priceIndex(prices, level(u))];
}
int64_t coins() { return CurrencyManager::Instance()->Currentcoin; }

void setInteractable(const ts::Ref<ts::Button>& b, bool on) {
    if (b) b->interactable = on;
}

// Looks of one upgrade button: exactly one of buy, rewarded and maximum applies at a time.
void buyLook(IM& m, const Upgrade& u, bool interactable) {
    setInteractable(m.*u.button, interactable);
    show(m.*u.buyObj, true);
    show(m.*u.rwObj, false);
}
void rewardedLook(IM& m, const Upgrade& u) {
    setInteractable(m.*u.button, true);
    show(m.*u.buyObj, false);
    show(m.*u.rwObj, true);
}
void maxLook(IM& m, const Upgrade& u) {
    setInteractable(m.*u.button, false);
    show(m.*u.buyObj, false);
    show(m.*u.rwObj, false);
    show(m.*u.maxLevelObj, true);
}

bool belowMax(const IM& m, const Upgrade& u, float levelDefault = 0.0f) {
    const float l = level(u, levelDefault);
    return l < kLevelCap && (m.*u.maxLevel < 0 || l < static_cast<float>(m.*u.maxLevel));
}
bool qualifiesForRewarded(IM& m, const Upgrade& u) { return price(m, u) > coins() && belowMax(m, u); }

// The stored copy of the price, for the record; the game reads the list.
void storePrice(IM& m, const Upgrade& u) { ts::Prefs().setFloat(u.priceKey, static_cast<float>(price(m, u))); }

// The remote list, or the built-in one when a piece is not a price (logged by designList).
std::vector<int32_t> priceList(const Upgrade& u) {
    const std::vector<int64_t> prices = designList(u.defaultList);
    return std::vector<int32_t>(prices.begin(), prices.end());
}

// Units per stack level; a value that is not positive would make the level count divide by zero.
int stackAmount() {
    const int amount = designInt(&DPManager::StackAmount);
    if (amount > 0) return amount;
    ts::Log().warning("IncrementalManager: \"StackAmount\" is " + std::to_string(amount) +
                      ", not positive; using " + std::to_string(DPManager::Instance()->StackAmount));
    return DPManager::Instance()->StackAmount;
}

void press(IM& m, const Upgrade& u, const Upgrade& other) {
    // A maxed upgrade is bought neither with coins nor by video, whatever its button shows.
    if (!belowMax(m, u, u.levelDefaultInBuyTest)) return;
    if (price(m, u) > coins()) {
        if (ADManager* ads = ADManager::Instance.get()) ads->ShowRewardedAD(u.reason);
        setInteractable(m.*u.button, false);
        setInteractable(m.*other.button, false);
        return;
    }
    if (!CurrencyManager::Instance()->RemoveCoin(price(m, u))) return;
    m.boughtOnce = true;
    sendLevelEvent(u.boughtEvent);
    m.lastPressed = u.pressedId;
    if (&u == &kStack)
        m.ClaimStack();
    else
        m.ClaimIncome();
}

void raiseLevel(IM& m, const Upgrade& u) {
    ts::Sound().play(SoundId::Purchase);
    ts::Prefs().setFloat(u.levelKey, level(u) + 1.0f);
    storePrice(m, u);
}

// A video's level, unless the upgrade is maxed already (a late result, a stale button).
bool grantsByVideo(const IM& m, const Upgrade& u) {
    if (belowMax(m, u, u.levelDefaultInBuyTest)) return true;
    ts::Log().warning(std::string("IncrementalManager: \"") + u.levelKey + "\" is at its maximum; the video grants nothing");
    return false;
}

void refreshBaseLook(IM& m, const Upgrade& u) {
    const int32_t max = m.*u.maxLevel;
    if ((!u.maxLookNeedsPositiveMax || max > 0) && level(u) >= static_cast<float>(max))
        maxLook(m, u);
    else
        buyLook(m, u, price(m, u) <= coins());
}

void refreshLabels(IM& m, const Upgrade& u) {
    if (auto* t = (m.*u.priceText).get()) t->text = std::to_string(price(m, u));
    if (auto* t = (m.*u.levelText).get()) t->text = "Level " + ts::formatNumber(level(u));
}

const Upgrade* lastPressedUpgrade(const IM& m) {
    return m.lastPressed == kStack.pressedId ? &kStack : m.lastPressed == kIncome.pressedId ? &kIncome : nullptr;
}

// Bill i of the carried stack one kind up; `unlock` first clears the lock of its last change,
// so a bill can rise two kinds at once.
void changeCarriedBill(size_t i, bool unlock) {
    const auto& moneys = EX_GameManager::Instance()->moneys;
    if (i >= moneys.size() || !moneys[i]) return;
    if (auto* bill = moneys[i]->getComponent<HitCheck>()) {
        if (unlock) bill->change = false;
        bill->Change();
    }
}

}  // namespace

void IncrementalManager::onCreate() {
    if (!Instance) Instance = this;
}

void IncrementalManager::onStart() {
    stackMaxLevel = 3 * designInt(&DPManager::StackFrontStackLimit) / stackAmount();
    GetPricesFromDatabase();
    UpdateIncrementals();
    UpdateStackFrontStack();
}

void IncrementalManager::GetPricesFromDatabase() {
    incomeLevelPricesInt = priceList(kIncome);
    stackLevelPricesInt = priceList(kStack);
    storePrice(*this, kStack);
    storePrice(*this, kIncome);
}

void IncrementalManager::StackButton() { press(*this, kStack, kIncome); }
void IncrementalManager::IncomeButton() { press(*this, kIncome, kStack); }
void IncrementalManager::StackRewardedClaim() {
    if (grantsByVideo(*this, kStack))
        ClaimStack();
    else
        UpdateIncrementals();
}
void IncrementalManager::IncomeRewardedClaim() {
    if (grantsByVideo(*this, kIncome))
        ClaimIncome();
    else
        UpdateIncrementals();
}

void IncrementalManager::ClaimStack() {
    raiseLevel(*this, kStack);
    UpdateStackFrontStack();
    UpdateIncrementals();
}

void IncrementalManager::ClaimIncome() {
    raiseLevel(*this, kIncome);
    const float income = designFloat(&DPManager::IncomeValue);
    ts::Prefs().setFloat("IncomeValue", income + designFloat(&DPManager::IncomeUpgradeValue));
    UpdateStackFrontStack();
    UpdateIncrementals();
}

void IncrementalManager::UpdateIncrementals() {
    if (EX_GameManager::Instance()->state != EX_GameManager::STATE::Pause) return;
    if (stackLevelPricesInt.empty() || incomeLevelPricesInt.empty()) return;  // the start refreshes
    refreshBaseLook(*this, kStack);
    refreshBaseLook(*this, kIncome);

    switch (AbVariants::incrementalRewarded()) {
        case 0:
            // Once per scene, after a first coin purchase, when neither upgrade is affordable.
            if (price(*this, kStack) > coins() && price(*this, kIncome) > coins() && boughtOnce && !doRwOnce) {
                for (const Upgrade* u : {&kStack, &kIncome})
                    if (belowMax(*this, *u)) rewardedLook(*this, *u);
                doRwOnce = true;
            }
            break;
        case 1:
            for (const Upgrade* u : {&kStack, &kIncome})
                if (qualifiesForRewarded(*this, *u)) rewardedLook(*this, *u);
            break;
        case 2:
            if (const Upgrade* u = lastPressedUpgrade(*this); u && qualifiesForRewarded(*this, *u))
                rewardedLook(*this, *u);
            break;
        default:
            break;
    }

    refreshLabels(*this, kStack);
    refreshLabels(*this, kIncome);
}

void IncrementalManager::OnRewardedError() {
    // A maxed upgrade keeps its maximum look in every variant: re-enabling it as a video
    // offer would sell a level beyond the maximum.
    auto restore = [this](const Upgrade& u, bool rewarded) {
        if (!belowMax(*this, u))
            refreshBaseLook(*this, u);
        else if (rewarded)
            rewardedLook(*this, u);
        else
            buyLook(*this, u, false);
    };
    switch (AbVariants::incrementalRewarded()) {
        case 0:
            restore(kStack, false);
            restore(kIncome, false);
            break;
        case 1:
            restore(kStack, true);
            restore(kIncome, true);
            break;
        case 2:
            if (const Upgrade* u = lastPressedUpgrade(*this)) restore(*u, false);
            break;
        default:
            break;
    }
}

void IncrementalManager::UpdateStackFrontStack() {
    EX_GameManager& game = *EX_GameManager::Instance();
    game.DestroyMoneys();
    const float units = level(kStack) * static_cast<float>(stackAmount());
    const int bills = designInt(&DPManager::StackFrontStackLimit);
    // Units fill the stack with cash, then turn its bills gold, then gem; beyond that they do nothing.
    for (int i = 0; static_cast<float>(i) < units && i < 3 * bills; ++i) {
        if (i < bills) {
            if (game.cashHolderPrefab) game.TakeCash(game.cashHolderPrefab->instantiate());
        } else if (i < 2 * bills) {
            changeCarriedBill(static_cast<size_t>(i - bills), false);
        } else {
            changeCarriedBill(static_cast<size_t>(i - 2 * bills), true);
        }
    }
}
