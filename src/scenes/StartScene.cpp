#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneParts.h"
#include "services/ADManager.h"
#include "services/AdTimerManager.h"
#include "services/DPManager.h"
#include "services/Facebook_Manager.h"
#include "services/ServiceSettings.h"
#include "services/StartSceneLoader.h"
#include "services/VantorSdk.h"

namespace {

ts::UiRect& anchored(ts::GameObject& go, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    auto& r = go.addComponent<ts::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

// The loading screen: the game's name, a "Loading" line and a bar, over a plain backdrop.
void buildLoadingScreen(StartSceneLoader& loader) {
    ts::GameObject& screen = ts::GameObject::create("loadingScreen");
    auto& r = screen.addComponent<ts::UiRect>();
    r.anchorMin = {0.0f, 0.0f};
    r.anchorMax = {1.0f, 1.0f};
    r.sizeDelta = {0.0f, 0.0f};
    screen.addComponent<ts::Image>().color = {0.11f, 0.16f, 0.3f, 1.0f};
    ts::Transform& t = screen.transform();

    ts::GameObject& title = ts::GameObject::create("titleText", &t);
    anchored(title, {0.5f, 0.5f}, {0.0f, 320.0f}, {1000.0f, 200.0f});
    auto& name = title.addComponent<ts::TextLabel>();
    name.text = "TALLSTACK";
    name.fontSize = 150.0f;
    name.color = {1.0f, 0.8f, 0.2f, 1.0f};
    name.outline = true;

    ts::GameObject& loading = ts::GameObject::create("loadingText", &t);
    anchored(loading, {0.5f, 0.5f}, {0.0f, -120.0f}, {800.0f, 100.0f});
    auto& text = loading.addComponent<ts::TextLabel>();
    text.text = "Loading";
    text.fontSize = 64.0f;
    loader.loadingText = text;

    ts::GameObject& bar = ts::GameObject::create("loadingBar", &t);
    anchored(bar, {0.5f, 0.5f}, {0.0f, -240.0f}, {600.0f, 36.0f});
    auto& back = bar.addComponent<ts::Image>();
    back.color = {1.0f, 1.0f, 1.0f, 0.2f};
    back.cornerRadius = 18.0f;
    ts::GameObject& fill = ts::GameObject::create("loadingFill", &bar.transform());
    auto& fr = fill.addComponent<ts::UiRect>();
    fr.anchorMin = {0.0f, 0.0f};
    fr.anchorMax = {1.0f, 1.0f};
    fr.sizeDelta = {0.0f, 0.0f};
    auto& fi = fill.addComponent<ts::Image>();
    fi.color = {0.25f, 0.78f, 0.36f, 1.0f};
    fi.cornerRadius = 18.0f;
    fi.fillMethod = ts::FillMethod::Horizontal;
    fi.fillAmount = 0.0f;
    loader.loadingFill = fi;
}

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

void buildStartScene() {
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
    buildLoadingScreen(loader);
}
