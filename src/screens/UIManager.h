#pragma once
// Generic run-screen controller: the play, revive, game-over and level-complete
// panels, their buttons and rewards, the level labels, the haptics toggle and the
// developer switches. Button operations are bound to scene controls by the scene.
#include <memory>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "screens/FillData.h"
#include "screens/SkinsData.h"
#include "services/Singleton.h"

template <class T>
class UIManager : public Singleton<T> {
public:
    ts::Ref<ts::GameObject> revivePanel;
    ts::Ref<ts::Image> fillbar;  // revive countdown, fills 0 -> 1
    ts::Ref<ts::GameObject> gameOverPanel;
    ts::Ref<ts::GameObject> levelCompletePanel;
    ts::Ref<ts::GameObject> playButton;
    std::vector<ts::Ref<ts::GameObject>> stars;
    std::vector<ts::Ref<ts::GameObject>> starParticles;
    std::vector<ts::Ref<ts::TextLabel>> levelTxts;
    ts::Ref<ts::GameObject> confetti;
    ts::Ref<ts::Slider> progressionSlider;
    ts::Ref<ts::GameObject> nextLevelButton;  // continue group: the tripled claim
    ts::Ref<ts::GameObject> playUi;
    ts::Ref<ts::TextLabel> claim3xtext;
    ts::Ref<ts::TextLabel> plainClaimText;  // the plain reward, on the decline control: what the video adds to
    ts::Ref<ts::GameObject> CoinNoThanksButton;
    ts::Ref<ts::GameObject> CoinParticle;
    ts::Ref<ts::GameObject> newSkinFill;
    ts::Ref<ts::GameObject> newSkinClaim;
    ts::Ref<ts::GameObject> newSkinClaimNoThanks;
    ts::Ref<ts::GameObject> newSkinClaimButton;
    ts::Ref<ts::GameObject> claimedIndicator;
    ts::Ref<ts::GameObject> availableIndicator;
    std::vector<ts::Ref<FillData>> fillDatas;
    ts::Ref<ts::GameObject> switchHapticsButton;
    ts::Ref<ts::GameObject> hapticActiveSprite;
    ts::Ref<ts::GameObject> hapticDeactiveSprite;

    // Run screens.
    virtual void NextLevelButton();
    virtual void ReviveButton();
    virtual void ReplayButton();
    virtual void PlayButton();
    void ShowRevivePanel();
    void HideRevivePanel();
    void SkipButton();
    void ShowGameOverPanel();
    void HomeButton();
    void PreviousLevelButtonForLevelDesign();
    void NextLevelButtonForLevelDesign();
    void SetLevelNumber();
    void ConfettiEnable();
    void UpdateProgressBar(float player, float finish);
    void HapticButton();
    void onEnable() override;  // the start-up step: forced-off haptics, toggle faces
    void onStart() override;   // pays a level reward the last session left unclaimed
    void IncClickbaitAB(int state);
    void FinishAnimAB(int state);

    // Level-complete panel.
    void ShowLevelCompletePanel(int value);
    void ActivateNextLevelButton();
    void NewSkinClaimRwButton();
    void NewSkinCliamNoThanksButton();
    void NewSkinClaimSuccess();
    void NewSkinClaimFailed();
    void GetCoinButtonAD();
    void GetCoinNoThanksButton();
    void GetCoinButtonSuccess();
    void GetCoinButtonSkip();
    void GetCoinButtonFail();

    // The revive countdown's tween id.
    static constexpr int kReviveTweenId = 1;

private:
    int starValue = 0;
    float firstDistance = 0.0f;
    std::shared_ptr<SkinsData> currentSkinData;
    bool coinClaimStarted_ = false;  // one coin claim per won level, whatever result comes late

    void UpdateHapticButtons();
    void SetStarSize();
    void revealStar(int i);
    void abTestSwitch(const char* key, int state);
    void closeSkinOffer(const ts::Ref<ts::GameObject>& mark);
    void payCoins(int multiplier, bool hidePlainClaim, float leaveAfterSeconds);
    void payReward(int64_t coins);
};
