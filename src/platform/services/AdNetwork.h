#pragma once
// The ad mediation SDK as the game calls it: initialise, banner, interstitial and
// rewarded video with a result callback.
#include <functional>
#include <string>
#include <vector>

namespace ts {

// How a rewarded video ended; the values are the SDK's result numbers, which the game's
// callback takes as they are.
enum class RewardedResult : int { Failed = 0, Skipped = 1, Finished = 2 };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void initialize(const std::string& appKey, const std::vector<std::string>& rewardedUnits,
                            const std::vector<std::string>& bannerUnits,
                            const std::vector<std::string>& interstitialUnits, bool debug) = 0;
    virtual void loadBanner() = 0;
    virtual void showBanner() = 0;
    virtual bool isRewardedAvailable() const = 0;
    virtual void showRewarded() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void update(float unscaledDt) = 0;  // the SDK's own clock (init delay, video length)

    std::function<void(RewardedResult result)> rewardedResult;
    std::vector<std::function<void(const std::string& adId)>> onInitialized;
    std::vector<std::function<void(const std::string& adUnitId)>> onAdLoaded;
};

}  // namespace ts
