#include "services/ADManager.h"

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "meta/FactoryManager.h"
#include "meta/IncrementalManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "services/AdTimerManager.h"
#include "services/DesignParams.h"

namespace {

ts::AdNetwork* network() { return ts::Engine::get().services().ads.get(); }

// The scene's manager, or null outside the game scene: Instance() would make a stray one
// that outlives the scene.
template <class T>
T* inScene() {
    return ts::Scenes().findObjectOfType<T>() ? T::Instance() : nullptr;
}

int shownLevel() {
    auto* levels = inScene<EX_LevelManager>();
    return (levels ? levels->currentLevelNumber : EX_LevelManager::StoredLevel()) + 1;
}

void inputOn() {
    if (auto* shop = inScene<ShopManager>()) shop->ESON();
}

// The routed operations; each says whether its target was there to take the result.
using FactorySlot = ts::Ref<FactoryObject> FactoryManager::*;

template <auto Op>
bool ui() {
    auto* m = inScene<EX_UIManager>();
    if (m) (m->*Op)();
    return m;
}
template <auto Op>
bool shop() {
    auto* m = inScene<ShopManager>();
    if (m) (m->*Op)();
    return m;
}
template <auto Op>
bool incremental() {
    auto* m = IncrementalManager::Instance.get();
    if (m) (m->*Op)();
    return m;
}
template <FactorySlot Slot, void (FactoryObject::*Op)()>
bool factory() {
    auto* f = inScene<FactoryManager>();
    FactoryObject* object = f ? (f->*Slot).get() : nullptr;
    if (object) (object->*Op)();
    return object;
}

using Call = bool (*)();
struct Op {
    const char* name;  // for the log, as a designer would look it up
    Call call;
};

// Per reason: its name, its analytics event (null: its screen sends its own), the
// operation of each result, and the failure handling when no video can be shown (null:
// only input back on).
struct Route {
    const char* reason;
    const char* tappedEvent;
    Op finished, skipped, failed;
    Op unavailable;
};

constexpr Op kNothing{nullptr, nullptr};
constexpr Op kShopFail{"ShopManager.RewardedFail", shop<&ShopManager::RewardedFail>};
constexpr Op kSkinFail{"EX_UIManager.NewSkinClaimFailed", ui<&EX_UIManager::NewSkinClaimFailed>};
constexpr Op kIncError{"IncrementalManager.OnRewardedError", incremental<&IncrementalManager::OnRewardedError>};
constexpr Op kBuildingError{"FactoryManager.building.Error", factory<&FactoryManager::building, &FactoryObject::Error>};
constexpr Op kExchangeError{"FactoryManager.exchange.Error", factory<&FactoryManager::exchange, &FactoryObject::Error>};
constexpr Op kAtmError{"FactoryManager.atm.Error", factory<&FactoryManager::atm, &FactoryObject::Error>};
constexpr Op kSpawnerError{"FactoryManager.spawner.Error", factory<&FactoryManager::spawner, &FactoryObject::Error>};

// Indexed by the Buttons value.
const Route kRoutes[] = {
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
constexpr int kReasons = static_cast<int>(sizeof kRoutes / sizeof kRoutes[0]);

const Route* routeOf(ADManager::Buttons b) {
    const int i = static_cast<int>(b);
    return i >= 0 && i < kReasons ? &kRoutes[i] : nullptr;
}

void run(const Route& route, const Op& op, const char* outcome) {
    if (!op.call) return;
    const std::string what = std::string("Rewarded ") + route.reason + " " + outcome + " -> " + op.name;
    if (op.call())
        ts::Log().info(what);
    else
        ts::Log().warning(what + ": not in this scene, so the result goes nowhere");
}

}  // namespace

void ADManager::onCreate() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        ts::Scenes().destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().keepAcrossLoads();
    startScene_ = ts::Scenes().activeSceneIndex();

    ts::AdNetwork* ads = network();
    if (!ads) {
        ts::Log().warning("No ad network: ads stay off for this run");
        return;
    }
    ads->initialize(sdkKey, _rewardedVideoAdUnits, _bannerAdUnits, _interstitialAdUnits, false);
    // The network outlives this object: each handler checks it is still there.
    ts::Ref<ADManager> self(this);
    ads->rewardedResult = [self](int result) {
        if (auto* m = self.get()) m->RewardedAdResultCallback(result);
    };
    ads->onInitialized.push_back([self](const std::string& adId) {
        if (auto* m = self.get()) m->OnSDKInitialized(adId);
    });
}

void ADManager::OnSDKInitialized(const std::string&) {
    isSdkInit = true;
    // Only from the start scene: after the start gave up waiting the game scene is already
    // up, and the index after it is no scene at all.
    if (ts::Scenes().activeSceneIndex() == startScene_) ts::Scenes().loadScene(startScene_ + 1);
    ts::AdNetwork* ads = network();
    ads->loadBanner();
    ts::Ref<ADManager> self(this);
    ads->onAdLoaded.push_back([self](const std::string& unit) {
        if (auto* m = self.get()) m->OnBannerLoaded(unit);
    });
}

void ADManager::OnBannerLoaded(const std::string&) {
    auto* gm = inScene<EX_GameManager>();
    const bool active = designInt(&DPManager::banner) != 0;
    if (active) network()->showBanner();
    if (gm)
        if (auto* image = gm->bannerImage.get()) image->setActive(active);
}

void ADManager::ShowRewardedAD(Buttons button) {
    const Route* route = routeOf(button);
    if (!isSdkInit) {
        // As with no video: the control that asked gets its failure handling, or it would
        // stay disabled for the rest of the scene. Nothing is sent, nothing pulses.
        if (route) run(*route, route->unavailable, "unavailable");
        inputOn();
        return;
    }
    auto& services = ts::Engine::get().services();
    services.haptics.pulse(ts::HapticKind::Soft);
    currentButton = button;
    const int level = shownLevel();
    services.analytics.customEvent("rw_ad_impression", level);

    ts::AdNetwork* ads = network();
    if (ads->isRewardedAvailable()) {
        ads->showRewarded();
    } else {
        if (route) run(*route, route->unavailable, "unavailable");
        inputOn();
    }
    if (route && route->tappedEvent) services.analytics.customEvent(route->tappedEvent, level);
}

void ADManager::RewardedAdResultCallback(int result) {
    if (result < 0 || result > 2) return;
    const Route* route = routeOf(currentButton);
    if (!route) return;
    static const char* const kOutcomes[] = {"failed", "skipped", "finished"};
    if (result == 2)
        if (auto* timer = AdTimerManager::Instance.get()) timer->intervalReset();
    run(*route, result == 2 ? route->finished : result == 1 ? route->skipped : route->failed, kOutcomes[result]);
}
