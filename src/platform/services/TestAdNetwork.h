#pragma once
// The ad network in test mode. It starts a set delay after the game asks, draws a banner
// strip marked as a test ad, and shows interstitials and rewarded videos as in-game
// overlays with a countdown: a rewarded video closed early is skipped, one watched
// through is finished. How videos turn out is a policy, from the settings file or the
// automation protocol's `ad` commands. Its events reach the game at the start of a frame.
#include <string>
#include <vector>

#include "platform/automation/AdTestHooks.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/TestAdOverlay.h"

namespace ts {

class Engine;

struct TestAdPolicy {
    float initDelaySeconds = 0.5f;  // negative: never reports initialisation (until `ad init`)
    RewardedAnswer rewarded = RewardedAnswer::Finished;
    bool interstitialReady = true;
    float rewardedSeconds = 5.0f;      // length of a rewarded video
    float interstitialSeconds = 3.0f;  // length of an interstitial
};

class TestAdNetwork : public AdNetwork {
public:
    enum class Showing { None, Interstitial, Rewarded };

    explicit TestAdNetwork(TestAdPolicy policy = {}) : policy_(policy) {}

    // Draws the overlay after each frame's scene load, so it is always on top. Once, for
    // the engine that owns this network.
    void attach(Engine& engine);
    // Fills in the `ad` automation commands; the hooks must not outlive this network.
    void installHooks(AdTestHooks& hooks);

    void initialize(const std::string& appKey, const std::vector<std::string>& rewardedUnits,
                    const std::vector<std::string>& bannerUnits, const std::vector<std::string>& interstitialUnits,
                    bool debug) override;
    void loadBanner() override;
    void showBanner() override;
    bool isRewardedAvailable() const override;
    void showRewarded() override;
    bool isInterstitialReady() const override;
    void showInterstitial() override;
    void update(float unscaledDt) override;

    // `ad init`: initialisation is reported at the next update (at once after the game asks).
    void initializeNow() { initNow_ = true; }
    void setRewardedAnswer(RewardedAnswer a) { policy_.rewarded = a; }
    void setInterstitialReady(bool ready) { policy_.interstitialReady = ready; }
    // The player's close button.
    void close();

    bool initialized() const { return initialized_; }
    bool bannerShown() const { return bannerShown_; }
    Showing showing() const { return showing_; }
    float secondsLeft() const { return left_; }
    const TestAdPolicy& policy() const { return policy_; }

private:
    void finishShowing(bool watchedThrough);
    template <class Handlers, class Arg>
    static void fire(const Handlers& handlers, const Arg& arg);

    TestAdPolicy policy_;
    TestAdOverlay overlay_;
    std::string bannerUnit_, interstitialUnit_, rewardedUnit_;
    bool asked_ = false, initNow_ = false, initialized_ = false;
    float sinceAsked_ = 0.0f;
    bool bannerRequested_ = false, bannerLoaded_ = false, bannerShown_ = false;
    Showing showing_ = Showing::None;
    float left_ = 0.0f;      // seconds of the video still to play
    float closeAt_ = 0.0f;   // a scripted skip closes the video when this much is left
    bool failPending_ = false;
};

}  // namespace ts
