#pragma once
// The game's glue to the ad network: starts it, brings up the game scene once it is
// ready, shows the banner and routes each rewarded video's result to the operation of
// the screen that asked for it. Lives in the start scene and survives every load.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "services/AdHooks.h"

class ADManager final : public ts::Behaviour {
public:
    // Reason of a rewarded request; the values are stored and sent, so they are fixed.
    enum class Buttons : int32_t {
        Claim_x3 = 0,
        ShopClaim = 1,
        Inc_Income = 2,
        Inc_Stack = 3,
        ClaimFill = 4,
        Factory_Building = 5,
        Factory_Exchange = 6,
        Factory_Atm = 7,
        Factory_Spawner = 8,
    };

    Buttons currentButton = Buttons::Claim_x3;
    bool isSdkInit = false;
    // Ad account configuration, set from the settings file before creation.
    std::string sdkKey;
    std::vector<std::string> _bannerAdUnits;
    std::vector<std::string> _interstitialAdUnits;
    std::vector<std::string> _rewardedVideoAdUnits;
    std::vector<std::string> _rewardedRichMediaAdUnits;  // kept empty; never passed on

    static inline ts::Ref<ADManager> Instance;
    // Set by the game's wiring: the screens that take the results sit above this layer.
    static inline AdHooks hooks;

    void onCreate() override;

    // Requests a rewarded video for `button`; the result arrives later through the
    // routing table, or the failure handling runs at once when no video is available
    // (the network not up counts as none).
    void ShowRewardedAD(Buttons button);

    // Ad network events; not called by the game.
    void OnSDKInitialized(const std::string& adID);
    void OnBannerLoaded(const std::string& adUnitId);
    void RewardedAdResultCallback(int result);  // 0 failed, 1 skipped, 2 finished

    // A later copy that destroyed itself at creation (the start scene loaded again).
    bool duplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
    int startScene_ = 0;  // build index of the scene this manager came with
};
