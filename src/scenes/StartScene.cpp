#include "scenes/SceneParts.h"
#include "scenes/StartScenePreparation.h"
#include "scenes/StartSceneSplash.h"
#include "services/ADManager.h"
#include "services/AdTimerManager.h"
#include "services/DPManager.h"
#include "services/Facebook_Manager.h"
#include "services/ServiceSettings.h"
#include "services/StartSceneLoader.h"
#include "services/VantorSdk.h"

namespace {

// The managers that outlive the start scene; a copy made by a later start destroys itself.
ADManager& buildAdManagers() {
    const ServiceSettings& s = ServiceSettings::current();
    auto& ads = ts::GameObject::create("ADManager").addComponent<ADManager>();
    ads.sdkKey = s.adAppKey;
    // Without a settings file there are no unit ids: the test network uses its own.
    auto one = [](const std::string& unit) { return unit.empty() ? std::vector<std::string>{} : std::vector{unit}; };
    ads._bannerAdUnits = one(s.bannerAdUnit);
    ads._interstitialAdUnits = one(s.interstitialAdUnit);
    ads._rewardedVideoAdUnits = one(s.rewardedAdUnit);
    ts::GameObject::create("AdTimerManager").addComponent<AdTimerManager>();
    ts::GameObject::create("Facebook_Manager").addComponent<Facebook_Manager>();
    return ads;
}

}  // namespace

void buildStartScene(StartScenePreparation& preparation) {
    // The defaults a remote refresh falls back on while this scene is up; without it the
    // refresh would make a DPManager that outlives every scene and shadows the game scene's.
    ts::GameObject::create("DPManager").addComponent<DPManager>();
    ADManager& ads = buildAdManagers();
    if (!ts::Scenes().findObjectOfType<VantorSdk>()) {
        ts::GameObject& sdk = ts::GameObject::create("VantorSdk");
        sdk.addComponent<VantorSdk>();
        sdk.keepAcrossLoads();
    }
    auto& loader = ts::GameObject::create("StartSceneLoader").addComponent<StartSceneLoader>();
    loader.sceneAdManager = ads;
    loader.preparation = &preparation;
    loader.splash = StartSceneSplash::build(StartSceneLoader::kStartedShare);
}
