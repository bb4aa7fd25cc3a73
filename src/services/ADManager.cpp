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
    return (levels ? levels->currentLevelNumber : ts::Prefs().getInt("level", 0)) + 1;
}

void inputOn() {
    if (auto* shop = inScene<ShopManager>()) shop->ESON();
}

// A factory object held by the scene's FactoryManager.
using FactorySlot = ts::Ref<FactoryObject> FactoryManager::*;
void onFactory(FactorySlot slot, void (FactoryObject::*op)()) {
    if (auto* factory = inScene<FactoryManager>())
        if (auto* object = (factory->*slot).get()) (object->*op)();
}

template <auto Op>
void ui() {
    if (auto* m = inScene<EX_UIManager>()) (m->*Op)();
}
template <auto Op>
void shop() {
    if (auto* m = inScene<ShopManager>()) (m->*Op)();
}
template <auto Op>
void incremental() {
    if (auto* m = IncrementalManager::Instance.get()) (m->*Op)();
}
template <FactorySlot Slot, void (FactoryObject::*Op)()>
void factory() {
    onFactory(Slot, Op);
}

using Call = void (*)();

// Per reason: its analytics event (null: its screen sends its own), what runs on each
// result, and the failure handling when no video can be shown (null: only input back on).
struct Route {
    const char* tappedEvent;
    Call finished, skipped, failed;
    Call unavailable;
};

// Indexed by the Buttons value.
const Route kRoutes[] = {
    {"rw_Claimx3_Tapped", ui<&EX_UIManager::GetCoinButtonSuccess>, ui<&EX_UIManager::GetCoinButtonSkip>,
     ui<&EX_UIManager::GetCoinButtonFail>, nullptr},
    {nullptr, shop<&ShopManager::RewardedSuccess>, shop<&ShopManager::RewardedFail>, shop<&ShopManager::RewardedFail>,
     nullptr},
    {"rw_Income_Tapped", incremental<&IncrementalManager::IncomeRewardedClaim>,
     incremental<&IncrementalManager::OnRewardedError>, incremental<&IncrementalManager::OnRewardedError>,
     incremental<&IncrementalManager::OnRewardedError>},
    {"rw_Stack_Tapped", incremental<&IncrementalManager::StackRewardedClaim>,
     incremental<&IncrementalManager::OnRewardedError>, incremental<&IncrementalManager::OnRewardedError>,
     incremental<&IncrementalManager::OnRewardedError>},
    {nullptr, ui<&EX_UIManager::NewSkinClaimSuccess>, ui<&EX_UIManager::NewSkinClaimFailed>,
     ui<&EX_UIManager::NewSkinClaimFailed>, nullptr},
    {"rw_Factory_Building", factory<&FactoryManager::building, &FactoryObject::LevelUp>,
     factory<&FactoryManager::building, &FactoryObject::Error>, factory<&FactoryManager::building, &FactoryObject::Error>,
     factory<&FactoryManager::building, &FactoryObject::Error>},
    {"rw_Factory_Exchange", factory<&FactoryManager::exchange, &FactoryObject::ExchangeLevelUp>,
     factory<&FactoryManager::exchange, &FactoryObject::Error>, factory<&FactoryManager::exchange, &FactoryObject::Error>,
     factory<&FactoryManager::exchange, &FactoryObject::Error>},
    {"rw_Factory_Atm", factory<&FactoryManager::atm, &FactoryObject::AtmLevelUp>,
     factory<&FactoryManager::atm, &FactoryObject::Error>, factory<&FactoryManager::atm, &FactoryObject::Error>,
     factory<&FactoryManager::atm, &FactoryObject::Error>},
    {"rw_Factory_Spawner", factory<&FactoryManager::spawner, &FactoryObject::MoneySpawnerLevelUp>,
     factory<&FactoryManager::spawner, &FactoryObject::Error>, factory<&FactoryManager::spawner, &FactoryObject::Error>,
     factory<&FactoryManager::spawner, &FactoryObject::Error>},
};
constexpr int kReasons = static_cast<int>(sizeof kRoutes / sizeof kRoutes[0]);

const Route* routeOf(ADManager::Buttons b) {
    const int i = static_cast<int>(b);
    return i >= 0 && i < kReasons ? &kRoutes[i] : nullptr;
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
    const bool active = designInt("isBannerActive", &DPManager::banner) != 0;
    if (active) network()->showBanner();
    if (gm)
        if (auto* image = gm->bannerImage.get()) image->setActive(active);
}

void ADManager::ShowRewardedAD(Buttons button) {
    if (!isSdkInit) {
        inputOn();
        return;
    }
    auto& services = ts::Engine::get().services();
    services.haptics.pulse(ts::HapticKind::Soft);
    currentButton = button;
    const int level = shownLevel();
    services.analytics.customEvent("rw_ad_impression", level);

    const Route* route = routeOf(button);
    ts::AdNetwork* ads = network();
    if (ads->isRewardedAvailable()) {
        ads->showRewarded();
    } else {
        if (route && route->unavailable) route->unavailable();
        inputOn();
    }
    if (route && route->tappedEvent) services.analytics.customEvent(route->tappedEvent, level);
}

void ADManager::RewardedAdResultCallback(int result) {
    if (result < 0 || result > 2) return;
    const Route* route = routeOf(currentButton);
    if (!route) return;
    if (result == 2) {
        if (auto* timer = AdTimerManager::Instance.get()) timer->intervalReset();
        route->finished();
    } else {
        (result == 1 ? route->skipped : route->failed)();
    }
}
