/*
 * Plugs the screens, shop, upgrades and factory into the hook slots of ADManager, RunScreens,
 * CurrencyManager and FactoryManager. The wiring only stores callbacks; the game objects behind
 * them are looked up when a callback runs, so none has to exist at wiring time. Rewarded results
 * go through a constant table: the Buttons value picks a row, and an entry in it pairs a name with
 * a function that finds its target, calls one method on it and reports whether the target was
 * there.
 */
#include "scenes/GameHooks.h"

#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/RunScreens.h"
#include "meta/FactoryManager.h"
#include "meta/IncrementalManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "services/ADManager.h"

namespace {

// The routed operations; each says whether its target was there to take the result.
using FactorySlot = ts::Ref<FactoryObject> FactoryManager::*;

// The method is a template argument rather than a captured value, so each use becomes a plain
// function whose address can sit in the constant table.
template <auto Op>
bool ui() {
    auto* m = EX_UIManager::Existing();
    if (m) (m->*Op)();
    // The pointer converts to bool: true means a manager was found, not that the operation itself
    // succeeded.
    return m;
}
template <auto Op>
bool shop() {
    auto* m = ShopManager::Existing();
    if (m) (m->*Op)();
    return m;
}
template <auto Op>
bool incremental() {
    auto* m = IncrementalManager::Instance.get();
    if (m) (m->*Op)();
    return m;
}
// Two lookups in a row, the manager and then the object in its Slot member; if either is missing
// nothing is called and the result is false. For kAtmError this reads the manager's atm and calls
// Error on it.
template <FactorySlot Slot, void (FactoryObject::*Op)()>
bool factory() {
    auto* f = FactoryManager::Existing();
    FactoryObject* object = f ? (f->*Slot).get() : nullptr;
    if (object) (object->*Op)();
    return object;
}

using Op = RewardRoute::Op;

// Both fields are null, so a route's function has to be tested before it is called.
constexpr Op kNothing{nullptr, nullptr};
constexpr Op kShopFail{"ShopManager.RewardedFail", shop<&ShopManager::RewardedFail>};
constexpr Op kSkinFail{"EX_UIManager.NewSkinClaimFailed", ui<&EX_UIManager::NewSkinClaimFailed>};
constexpr Op kIncError{"IncrementalManager.OnRewardedError", incremental<&IncrementalManager::OnRewardedError>};
constexpr Op kBuildingError{"FactoryManager.building.Error", factory<&FactoryManager::building, &FactoryObject::Error>};
constexpr Op kExchangeError{"FactoryManager.exchange.Error", factory<&FactoryManager::exchange, &FactoryObject::Error>};
constexpr Op kAtmError{"FactoryManager.atm.Error", factory<&FactoryManager::atm, &FactoryObject::Error>};
constexpr Op kSpawnerError{"FactoryManager.spawner.Error", factory<&FactoryManager::spawner, &FactoryObject::Error>};

// Indexed by the Buttons value.
const RewardRoute kRoutes[] = {
    {"Claim_x3", "rw_Claimx3_Tapped",
     {"EX_UIManager.GetCoinButtonSuccess", ui<&EX_UIManager::GetCoinButtonSuccess>},
     {"EX_UIManager.GetCoinButtonSkip", ui<&EX_UIManager::GetCoinButtonSkip>},
     {"EX_UIManager.GetCoinButtonFail", ui<&EX_UIManager::GetCoinButtonFail>}, kNothing},
    {"ShopClaim", nullptr, {"ShopManager.RewardedSuccess", shop<&ShopManager::RewardedSuccess>}, kShopFail, kShopFail,
     kNothing},
    {"Inc_Income", "rw_Income_Tapped",
     {"IncrementalManager.IncomeRewardedClaim", incremental<&IncrementalManager::IncomeRewardedClaim>}, kIncError,
     kIncError, kIncError},
    {"Inc_Stack", "rw_Stack_Tapped",
     {"IncrementalManager.StackRewardedClaim", incremental<&IncrementalManager::StackRewardedClaim>}, kIncError,
     kIncError, kIncError},
    {"ClaimFill", nullptr, {"EX_UIManager.NewSkinClaimSuccess", ui<&EX_UIManager::NewSkinClaimSuccess>}, kSkinFail,
     kSkinFail, kNothing},
    {"Factory_Building", "rw_Factory_Building",
     {"FactoryManager.building.LevelUp", factory<&FactoryManager::building, &FactoryObject::LevelUp>}, kBuildingError,
     kBuildingError, kBuildingError},
    {"Factory_Exchange", "rw_Factory_Exchange",
     {"FactoryManager.exchange.ExchangeLevelUp", factory<&FactoryManager::exchange, &FactoryObject::ExchangeLevelUp>},
     kExchangeError, kExchangeError, kExchangeError},
    {"Factory_Atm", "rw_Factory_Atm",
     {"FactoryManager.atm.AtmLevelUp", factory<&FactoryManager::atm, &FactoryObject::AtmLevelUp>}, kAtmError,
     kAtmError, kAtmError},
    {"Factory_Spawner", "rw_Factory_Spawner",
     {"FactoryManager.spawner.MoneySpawnerLevelUp", factory<&FactoryManager::spawner, &FactoryObject::MoneySpawnerLevelUp>},
     kSpawnerError, kSpawnerError, kSpawnerError},
};
// Taken from the array itself, nine rows now, so it follows when a row is added. The row order is
// not checked: moving a row sends a button's reward to another target.
constexpr int kReasons = static_cast<int>(sizeof kRoutes / sizeof kRoutes[0]);

void wireAds() {
    AdHooks& ads = ADManager::hooks;
    ads.routes = kRoutes;
    ads.routeCount = kReasons;
    ads.shownLevel.set([] {
        auto* levels = EX_LevelManager::Existing();
        // The +1 applies to both sources, so a level number of 0 is reported as 1 with or without
        // a live manager.
        return (levels ? levels->currentLevelNumber : EX_LevelManager::StoredLevel()) + 1;
    });
    ads.inputOn.set([] {
        if (auto* shop = ShopManager::Existing()) shop->ESON();
    });
    ads.bannerImage.set([](bool shown) {
        if (auto* gm = EX_GameManager::Existing())
            if (auto* image = gm->bannerImage.get()) image->setActive(shown);
    });
}

// Each callback asks for Instance() when it fires and uses it without a check, so a screen manager
// must be obtainable by then.
void wireRunScreens() {
    RunScreens::levelNumber.set([] { EX_UIManager::Instance()->SetLevelNumber(); });
    RunScreens::confetti.set([] { EX_UIManager::Instance()->ConfettiEnable(); });
    RunScreens::levelComplete.set([](int stars) { EX_UIManager::Instance()->ShowLevelCompletePanel(stars); });
    RunScreens::gameOver.set([] { EX_UIManager::Instance()->ShowGameOverPanel(); });
}

}  // namespace

void wireGameHooks() {
    wireAds();
    wireRunScreens();
    CurrencyManager::coinAdded.set([] {
        // Without an upgrades manager the added coins need no refresh here, and the call does
        // nothing.
        if (IncrementalManager* upgrades = IncrementalManager::Instance.get()) upgrades->UpdateIncrementals();
    });
    FactoryManager::coinBurst.set([] {
        if (ts::GameObject* burst = EX_UIManager::Instance()->CoinParticle.get()) burst->setActive(true);
    });
}
