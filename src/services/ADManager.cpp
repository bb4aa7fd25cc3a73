/*
 * Connects the ad network's events to the game and sends each rewarded result to the operation
 * chosen by its route. A request stores its reason in currentButton, and the result, which brings
 * only a number, is matched to that reason when it arrives. With no video to show, the route's
 * unavailable operation runs at once and input is turned back on. Requests count as unavailable
 * until OnSDKInitialized has run.
 */
#include "services/ADManager.h"

#include "services/AdTimerManager.h"
#include "services/DesignParams.h"
#include "platform/services/Services.h"

namespace {

ts::AdNetwork* network() { return ts::Sdks().ads.get(); }

int shownLevel() { return ADManager::hooks.shownLevel(); }

void inputOn() { ADManager::hooks.inputOn(); }

const RewardRoute* routeOf(ADManager::Buttons b) {
    // A reason outside the wired table gives null, which callers must check: with no routes wired,
    // routeCount is 0 and every reason does.
    const int i = static_cast<int>(b);
    return i >= 0 && i < ADManager::hooks.routeCount ? &ADManager::hooks.routes[i] : nullptr;
}

void run(const RewardRoute& route, const RewardRoute::Op& op, const char* outcome) {
    // An outcome with no operation set is passed over without a log line.
    if (!op.call) return;
    const std::string what = std::string("Rewarded ") + route.reason + " " + outcome + " -> " + op.name;
    if (op.call())
        ts::Log().info(what);
    else
        ts::Log().warning(what + ": not in this scene, so the result goes nowhere");
}

}  // namespace

void ADManager::onCreate() {
    // The first manager survives scene loads, so a second one removes itself before it can
    // initialize the network or register handlers again.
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
    // The result's number must agree with RewardedAdResultCallback: 0 failed, 1 skipped, 2
    // finished.
    ads->rewardedResult = [self](ts::RewardedResult result) {
        if (auto* m = self.get()) m->RewardedAdResultCallback(static_cast<int>(result));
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
    const bool active = designInt(&DPManager::banner) != 0;
    if (active) network()->showBanner();
    hooks.bannerImage(active);
}

void ADManager::ShowRewardedAD(Buttons button) {
    const RewardRoute* route = routeOf(button);
    if (!isSdkInit) {
        // As with no video: the control that asked gets its failure handling, or it would
        // stay disabled for the rest of the scene. Nothing is sent, nothing pulses.
        if (route) run(*route, route->unavailable, "unavailable");
        inputOn();
        return;
    }
    auto& services = ts::Sdks();
    services.haptics.pulse(ts::HapticKind::Soft);
    // Set before the video is requested, since the result callback finds its route through it.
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
    const RewardRoute* route = routeOf(currentButton);
    if (!route) return;
    static const char* const kOutcomes[] = {"failed", "skipped", "finished"};
    // Only a video watched to the end restarts the wait for the next interstitial; a failed or
    // skipped one leaves the timer as it was.
    if (result == 2)
        if (auto* timer = AdTimerManager::Instance.get()) timer->intervalReset();
    run(*route, result == 2 ? route->finished : result == 1 ? route->skipped : route->failed, kOutcomes[result]);
}
