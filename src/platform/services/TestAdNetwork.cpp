#include "platform/services/TestAdNetwork.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/PointerInput.h"

namespace ts {

namespace {
const std::string kAdId = "test-ad-network";
// Unit ids the events carry when the game passes none (no settings file).
const std::string kBannerUnit = "test-banner", kInterstitialUnit = "test-interstitial", kRewardedUnit = "test-rewarded";

const std::string& firstOr(const std::vector<std::string>& units, const std::string& fallback) {
    return units.empty() ? fallback : units.front();
}
}  // namespace

template <class Handlers, class Arg>
void TestAdNetwork::fire(const Handlers& handlers, const Arg& arg) {
    // A copy: a handler may subscribe more (the banner handler is added on initialisation).
    const Handlers copy = handlers;
    for (const auto& h : copy)
        if (h) h(arg);
}

void TestAdNetwork::attach(Engine& engine) {
    engine.addEndOfFrameHook([this] {
        TestAdOverlay::View view;
        view.banner = bannerShown_;
        view.screen = showing_ != Showing::None;
        view.rewarded = showing_ == Showing::Rewarded;
        view.secondsLeft = static_cast<int>(std::ceil(left_));
        overlay_.show(view);
    });
}

void TestAdNetwork::installHooks(AdTestHooks& hooks) {
    hooks.rewarded = [this](RewardedAnswer a) { setRewardedAnswer(a); };
    hooks.interstitialReady = [this](bool ready) { setInterstitialReady(ready); };
    hooks.initialize = [this] { initializeNow(); };
}

void TestAdNetwork::initialize(const std::string&, const std::vector<std::string>& rewardedUnits,
                               const std::vector<std::string>& bannerUnits,
                               const std::vector<std::string>& interstitialUnits, bool) {
    // The application key is only checked by a real network; it is never kept or shown.
    rewardedUnit_ = firstOr(rewardedUnits, kRewardedUnit);
    bannerUnit_ = firstOr(bannerUnits, kBannerUnit);
    interstitialUnit_ = firstOr(interstitialUnits, kInterstitialUnit);
    asked_ = true;
}

void TestAdNetwork::loadBanner() { bannerRequested_ = true; }

void TestAdNetwork::showBanner() {
    if (bannerLoaded_) bannerShown_ = true;
}

bool TestAdNetwork::isRewardedAvailable() const {
    return initialized_ && showing_ == Showing::None && policy_.rewarded != RewardedAnswer::Unavailable;
}

void TestAdNetwork::showRewarded() {
    if (showing_ != Showing::None) return;
    // Asked while none is available: the network answers with a failure, as a real one does.
    if (!isRewardedAvailable() || policy_.rewarded == RewardedAnswer::Failed) {
        failPending_ = true;
        return;
    }
    showing_ = Showing::Rewarded;
    left_ = policy_.rewardedSeconds;
    // A scripted skip is a viewer who closes the video halfway.
    closeAt_ = policy_.rewarded == RewardedAnswer::Skipped ? policy_.rewardedSeconds * 0.5f : 0.0f;
}

bool TestAdNetwork::isInterstitialReady() const {
    return initialized_ && showing_ == Showing::None && policy_.interstitialReady;
}

void TestAdNetwork::showInterstitial() {
    if (!isInterstitialReady()) return;
    showing_ = Showing::Interstitial;
    left_ = policy_.interstitialSeconds;
    closeAt_ = 0.0f;
}

void TestAdNetwork::close() {
    if (showing_ != Showing::None) finishShowing(false);
}

void TestAdNetwork::update(float dt) {
    // A banner asked for takes a frame to load: the game scene that the initialisation
    // brings up is there by then.
    if (initialized_ && bannerRequested_ && !bannerLoaded_) {
        bannerLoaded_ = true;
        fire(onAdLoaded, bannerUnit_);
    }
    if (asked_ && !initialized_) {
        sinceAsked_ += dt;
        if (initNow_ || (policy_.initDelaySeconds >= 0.0f && sinceAsked_ >= policy_.initDelaySeconds)) {
            initialized_ = true;
            fire(onInitialized, kAdId);
        }
    }
    if (failPending_) {
        failPending_ = false;
        if (rewardedResult) rewardedResult(RewardedResult::Failed);
    }
    if (showing_ == Showing::None) return;

    PointerInput& input = Input();
    if (input.rawPressedThisFrame()) {
        input.claimForUi();  // a press on an ad never reaches the game under it
        if (overlay_.closePressed(input)) {
            close();
            return;
        }
    }
    left_ -= dt;
    if (left_ <= closeAt_) finishShowing(closeAt_ <= 0.0f);
}

void TestAdNetwork::finishShowing(bool watchedThrough) {
    const Showing was = showing_;
    showing_ = Showing::None;
    left_ = 0.0f;
    if (was == Showing::Rewarded) {
        if (rewardedResult) rewardedResult(watchedThrough ? RewardedResult::Finished : RewardedResult::Skipped);
        fire(onAdLoaded, rewardedUnit_);  // the next video is ready
    } else {
        fire(onAdLoaded, interstitialUnit_);
    }
}

}  // namespace ts
