/*
 * Runs the buttons and panels around a run, with the level-complete panel's steps chained by
 * tweens and delays. ShowLevelCompletePanel fills the skin bar, a reached offer waits for a claim
 * or a refusal, and ActivateNextLevelButton opens the coin claim, after which payCoins pays and
 * NextLevelButton reloads the scene. coinClaimStarted_ lets one claim through, and the pending
 * LevelReward carries an unpaid amount over to the next start. Callbacks that use the screen hold
 * a ts::Ref to the derived class T and test it, since the screen may be gone when they fire.
 */
#include "screens/UIManager.h"

#include <algorithm>

#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "core/LevelReward.h"
#include "meta/FactoryManager.h"
#include "platform/SceneWiring.h"
#include "screens/DataManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ImageTweens.h"
#include "screens/ScreenAds.h"
#include "screens/SkinOfferProgress.h"
#include "screens/ShopManager.h"
#include "services/DesignParams.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"

namespace {

using STATE = EX_GameManager::STATE;

// Counts from 0; labels, events and level thresholds use this number plus one.
int levelNumber() { return EX_LevelManager::Instance()->currentLevelNumber; }

void sendEvent(const std::string& name, std::optional<std::string> custom = std::nullopt) {
    ts::Sdks().analytics.customEvent(name, levelNumber() + 1, std::move(custom));
}

void reloadScene() { ts::Scenes().loadScene(ts::Scenes().activeSceneIndex()); }

// Durations, in seconds of game time.
constexpr float kReviveOffer = 3.0f;       // the revive panel's bar fills, then the run is over
constexpr float kSkinProgressFill = 1.0f;  // the level-complete panel's skin bar fills to its new share
constexpr float kFirstStar = 0.3f;         // the panel's stars come one after another
// Shorter than kStarGrow, so the stars overlap: they start at 0.3, 0.5 and 0.7 seconds, and the
// first is still growing when the second appears.
constexpr float kNextStar = 0.2f;
constexpr float kStarFade = 0.2f;
constexpr float kStarGrow = 0.4f;
constexpr float kCoinsArrive = 1.0f;        // from a claim to its coins in the wallet
// Counted from the coins' arrival, so a tripled claim leaves 1.0 + 1.5 = 2.5 seconds after it
// starts, and a plain one 1.0 + 2.5 = 3.5 seconds.
constexpr float kLeaveAfterTripled = 1.5f;  // then to the next level
constexpr float kLeaveAfterPlain = 2.5f;

// A whole number of seconds, used both for the skin offer's refusal button and for the plain coin
// claim.
float continueButtonDelay() {
    return static_cast<float>(designInt(&DPManager::buttoninterval));
}

}  // namespace

// ---- Run screens -------------------------------------------------------------------

template <class T>
void UIManager<T>::onEnable() {
    // The forced switch-off comes before UpdateHapticButtons, which picks the faces from the
    // haptics setting.
    if (designInt(&DPManager::HapticsForceDeactive) == 1) {
        show(switchHapticsButton, false);
        EX_GameManager::Instance()->SetHaptics(false);
    }
    UpdateHapticButtons();
}

template <class T>
void UIManager<T>::onStart() {
    // payReward sets the pending amount back to 0, so a reward is paid at one start and not again
    // at the next.
    const int32_t pending = LevelReward::Pending();
    if (pending == 0) return;
    // The last session won a level and closed before its claim paid: pay the plain reward
    // (or the tripled one, when its video had finished) with the coin fly.
    ts::Log().info("Level reward: " + std::to_string(pending) + " coins won but not claimed last time, paid now");
    show(CoinParticle, true);
    payReward(pending);
}

// Any value other than 1 counts as off, so a tap then turns haptics on.
template <class T>
void UIManager<T>::HapticButton() {
    EX_GameManager::Instance()->SetHaptics(designInt(&DPManager::HapticsActive) != 1);
    UpdateHapticButtons();
}

template <class T>
void UIManager<T>::UpdateHapticButtons() {
    const bool on = designInt(&DPManager::HapticsActive) == 1;
    show(hapticActiveSprite, on);
    show(hapticDeactiveSprite, !on);
}

template <class T>
void UIManager<T>::PlayButton() {
    ts::Time().setTimeScale(1.0f);
    show(playButton, false);
}

// The level test uses the shown number: with firstInterstitialLevel 4, ads start at
// currentLevelNumber 3. The ready and not-ready events are sent just when level and interval would
// allow an ad. The scene reloads whether or not one was shown.
template <class T>
void UIManager<T>::NextLevelButton() {
    if (levelNumber() + 1 >= designInt(&DPManager::firstInterstitialLevel) &&
        ScreenAds::IntervalOver()) {
        if (ScreenAds::InterstitialReady()) {
            sendEvent("interReady");
            ScreenAds::ShowInterstitial();
        } else {
            sendEvent("interNotReady");
        }
    }
    reloadScene();
}

// A won run has already moved the stored level on, so replaying it takes one off: 6 becomes 5, and
// 0 stays 0. Unlike NextLevelButton, the ad here has no first-level threshold.
template <class T>
void UIManager<T>::ReplayButton() {
    const STATE state = EX_GameManager::Instance()->state;
    // After a wipe the stored level is 0 already: never step below the first level.
    if (state == STATE::Win) ts::Prefs().setInt("level", std::max(0, ts::Prefs().getInt("level", 0) - 1));
    if (ScreenAds::IntervalOver() && ScreenAds::InterstitialReady()) ScreenAds::ShowInterstitial();
    if (state != STATE::Play) FactoryManager::Instance()->CloseFactory(true);
    sendEvent("ReplayButton");
    reloadScene();
}

template <class T>
void UIManager<T>::ShowRevivePanel() {
    ts::Image* bar = fillbar.get();
    if (!bar) return;
    // Emptied on each showing, as the last countdown may have left it partly or wholly filled.
    bar->fillAmount = 0.0f;
    show(revivePanel, true);
    ts::Ref<T> self(static_cast<T*>(this));
    // The id lets ReviveButton and SkipButton stop the countdown. If it runs out, the result is
    // the same as a skip.
    ImageTweens::FillTo(*bar, 1.0f, kReviveOffer).setId(kReviveTweenId).onComplete([self] {
        if (!self) return;
        self->HideRevivePanel();
        self->ShowGameOverPanel();
    });
}

template <class T>
void UIManager<T>::ReviveButton() {
    // Stopped first, because the countdown's completion would bring up the game-over panel over a
    // revived run.
    ts::Tweens().kill(kReviveTweenId);
    HideRevivePanel();
}

template <class T>
void UIManager<T>::SkipButton() {
    ts::Tweens().kill(kReviveTweenId);
    HideRevivePanel();
    ShowGameOverPanel();
}

template <class T>
void UIManager<T>::HideRevivePanel() {
    show(revivePanel, false);
}

template <class T>
void UIManager<T>::ShowGameOverPanel() {
    show(playUi, false);
    show(gameOverPanel, true);
}

template <class T>
void UIManager<T>::HomeButton() {
    ts::Scenes().loadScene(0);
}

template <class T>
void UIManager<T>::PreviousLevelButtonForLevelDesign() {
    // The first level has no predecessor, so at 0 nothing is stored or reloaded.
    const int previous = levelNumber() - 1;
    if (previous < 0) return;
    ts::Prefs().setInt("level", previous);
    reloadScene();
}

template <class T>
void UIManager<T>::NextLevelButtonForLevelDesign() {
    // Level numbers run from 0 to LevelCount() - 1: with 10 levels, level 9 has no next one.
    const int next = levelNumber() + 1;
    if (next >= EX_LevelManager::Instance()->LevelCount()) return;
    ts::Prefs().setInt("level", next);
    reloadScene();
}

template <class T>
void UIManager<T>::SetLevelNumber() {
    const std::string text = "LEVEL " + std::to_string(levelNumber() + 1);
    for (const auto& label : levelTxts)
        if (ts::TextLabel* l = label.get()) l->text = text;
}

template <class T>
void UIManager<T>::ConfettiEnable() {
    show(confetti, true);
}

// The slider gets the share of the track covered, so 30 of 120 gives 0.25; finish must not be 0.
template <class T>
void UIManager<T>::UpdateProgressBar(float player, float finish) {
    if (ts::Slider* slider = ts::wired(progressionSlider, "EX_UIManager", "progressionSlider"))
        slider->setValue(player / finish);
}

template <class T>
void UIManager<T>::IncClickbaitAB(int state) {
    abTestSwitch(designParam(&DPManager::IncrementalRewardedAB).prefKey, state);
}

template <class T>
void UIManager<T>::FinishAnimAB(int state) {
    abTestSwitch(designParam(&DPManager::FinishAnimationAB).prefKey, state);
}

template <class T>
void UIManager<T>::abTestSwitch(const char* key, int state) {
    // The wipe comes before the write, or it would erase the new variant too. It also clears the
    // level and the shop's statuses, so the variant is tried from a fresh start.
    ts::Prefs().deleteAll();
    ts::Prefs().setInt(key, state);
    this->ReplayButton();
}

// ---- Level-complete panel --------------------------------------------------------

template <class T>
void UIManager<T>::ShowLevelCompletePanel(int value) {
    // Stored before SetStarSize, since revealStar compares against it on each step.
    starValue = value;
    SetStarSize();
    show(levelCompletePanel, true);
    show(playUi, false);

    // With offers 3 and 8 and currentLevelNumber 4, the target is 8 and the previous offer 3: the
    // bar goes from 1/5 to 2/5. At currentLevelNumber 7 it goes from 4/5 to full and the offer is
    // complete.
    const SkinOfferProgress offer = SkinOfferProgress::At(DataManager::Instance()->SkinOfferLevels, levelNumber());
    if (!offer.open) {
        ActivateNextLevelButton();
        return;
    }
    show(newSkinFill, true);

    const auto& ordered = ShopManager::Instance()->SkinsOrderedData;
    const size_t targetIndex = offer.index;
    // The offer's index is also the skin's place in the shop order; an order shorter than the
    // offer list gives null, handled below as a missing bar.
    currentSkinData = targetIndex < ordered.size() ? ordered[targetIndex] : nullptr;
    FillData* view = nullptr;
    if (currentSkinData)
        for (const auto& f : fillDatas)
            if (FillData* d = f.get(); d && d->ID == currentSkinData->ID) view = d;
    ts::Image* bar = view ? view->fillImage.get() : nullptr;
    if (!bar) {
        // A catalogue or scene gap must not strand the player on the panel: pay as usual.
        ts::Log().error("Level complete: no skin progress bar for offer " + std::to_string(targetIndex) +
                        (currentSkinData ? " (" + currentSkinData->ID + ")" : std::string()));
        ActivateNextLevelButton();
        return;
    }
    ts::Log().info(currentSkinData->ID);
    view->gameObject().setActive(true);

    bar->fillAmount = offer.from;
    ts::Ref<T> self(static_cast<T*>(this));
    // complete is copied into the callback because offer is a local that is gone when the bar has
    // filled.
    ImageTweens::FillTo(*bar, offer.to, kSkinProgressFill).onComplete([self, complete = offer.complete] {
        if (!self) return;
        if (!complete) {
            self->ActivateNextLevelButton();
            return;
        }
        // A reached offer holds the coin claim back: ActivateNextLevelButton is not called until
        // closeSkinOffer runs.
        show(self->newSkinClaim, true);
        EX_TimeManager::Delay(continueButtonDelay()).onComplete([self] {
            // Only while the offer is open: a claim that closed it has moved on to the coins.
            if (self && self->newSkinClaim && self->newSkinClaim->activeSelf())
                show(self->newSkinClaimNoThanks, true);
        });
    });
}

// Starts the chain; revealStar then schedules its own successor.
template <class T>
void UIManager<T>::SetStarSize() {
    ts::Ref<T> self(static_cast<T*>(this));
    ts::Tweens().start(ts::TweenDef::timer(kFirstStar, &this->gameObject())).onComplete([self] {
        if (self) self->revealStar(0);
    });
}

// Shows star i and sets a timer for the next one. With starValue 2, the calls for 0 and 1 show
// stars and the call for 2 ends the chain. An empty slot in stars is skipped without breaking it.
template <class T>
void UIManager<T>::revealStar(int i) {
    if (i >= starValue || i >= static_cast<int>(stars.size())) return;
    if (ts::GameObject* star = stars[i].get()) {
        star->setActive(true);
        if (ts::Image* image = star->getComponent<ts::Image>()) {
            image->setAlpha(0.0f);
            ImageTweens::FadeTo(*image, 1.0f, kStarFade);
        }
        ts::TweenDef grow = ts::TweenDef::scale(star->transform(), glm::vec3(1.0f), kStarGrow);
        grow.ease = ts::Ease::InQuad;
        // The particle list may be shorter than the star list; a star past its end gets an empty
        // reference.
        ts::Ref<ts::GameObject> particles = i < static_cast<int>(starParticles.size()) ? starParticles[i] : nullptr;
        // Burst and haptic pulse wait until the star has reached full size.
        ts::Tweens().start(grow).onComplete([particles] {
            show(particles, true);
            ts::Sdks().haptics.pulse(ts::HapticKind::Rigid);
        });
    }
    ts::Ref<T> self(static_cast<T*>(this));
    ts::Tweens().start(ts::TweenDef::timer(kNextStar, &this->gameObject())).onComplete([self, i] {
        if (self) self->revealStar(i + 1);
    });
}

// Both labels use the same LevelReward::Of and handScore as payCoins, so the amounts shown match
// the amounts paid as long as the score does not change in between.
template <class T>
void UIManager<T>::ActivateNextLevelButton() {
    show(nextLevelButton, true);
    const float score = EX_GameManager::Instance()->handScore;
    if (ts::TextLabel* label = claim3xtext.get())
        label->text = EX_GameManager::prettyCurrency(LevelReward::Of(score, 3), "$");
    if (ts::TextLabel* label = plainClaimText.get())
        label->text = EX_GameManager::prettyCurrency(LevelReward::Of(score, 1), "$");
    ts::Ref<T> self(static_cast<T*>(this));
    EX_TimeManager::Delay(continueButtonDelay()).onComplete([self] {
        // Not over a claim that is already paying.
        if (self && !self->coinClaimStarted_) show(self->CoinNoThanksButton, true);
    });
}

// Input stays off while the video is pending; NewSkinClaimSuccess and NewSkinClaimFailed each turn
// it back on.
template <class T>
void UIManager<T>::NewSkinClaimRwButton() {
    ShopManager::Instance()->ESOFF();
    ScreenAds::ShowRewarded(ADManager::Buttons::ClaimFill);
    sendEvent("rw_SkinClaim_Tapped", currentSkinData ? currentSkinData->ID : std::string());
}

template <class T>
void UIManager<T>::NewSkinClaimSuccess() {
    ShopManager::Instance()->ESON();
    // Makes the skin the shop's selected one and saves that, before the panel moves on to the
    // coins.
    if (currentSkinData) ShopManager::Instance()->FillSuccess(currentSkinData->ID);
    closeSkinOffer(claimedIndicator);
}

// A failed video ends the offer just as a refusal does, but the skin is not chosen.
template <class T>
void UIManager<T>::NewSkinClaimFailed() {
    ShopManager::Instance()->ESON();
    closeSkinOffer(availableIndicator);
}

template <class T>
void UIManager<T>::NewSkinCliamNoThanksButton() {
    closeSkinOffer(availableIndicator);
}

template <class T>
void UIManager<T>::closeSkinOffer(const ts::Ref<ts::GameObject>& mark) {
    show(mark, true);
    // Hiding this also cancels the delayed refusal button, which checks that newSkinClaim is still
    // active.
    show(newSkinClaim, false);
    show(newSkinClaimButton, false);
    show(newSkinClaimNoThanks, false);
    ActivateNextLevelButton();
}

// Three outcomes follow: success pays three times the reward, a skipped video pays the plain one,
// and a failure just returns the input so that the player can choose again.
template <class T>
void UIManager<T>::GetCoinButtonAD() {
    ShopManager::Instance()->ESOFF();
    ScreenAds::ShowRewarded(ADManager::Buttons::Claim_x3);
}

template <class T>
void UIManager<T>::GetCoinButtonSuccess() {
    payCoins(3, false, kLeaveAfterTripled);  // input stays off until the reload
}

template <class T>
void UIManager<T>::GetCoinButtonSkip() {
    // Undoes the lock taken for the video; GetCoinNoThanksButton then takes its own for the
    // payout.
    ShopManager::Instance()->ESON();
    GetCoinNoThanksButton();
}

template <class T>
void UIManager<T>::GetCoinButtonFail() {
    ShopManager::Instance()->ESON();
}

template <class T>
void UIManager<T>::GetCoinNoThanksButton() {
    // Not turned back on along this path: the scene reload follows the payout.
    ShopManager::Instance()->ESOFF();
    payCoins(1, true, kLeaveAfterPlain);
}

template <class T>
void UIManager<T>::payCoins(int multiplier, bool hidePlainClaim, float leaveAfterSeconds) {
    // The flag is never cleared here, so a second tap or a late video result cannot pay the same
    // level twice.
    if (coinClaimStarted_) return;
    coinClaimStarted_ = true;
    const int64_t reward = LevelReward::Of(EX_GameManager::Instance()->handScore, multiplier);
    // A finished video has earned the tripled amount: a game closed before it is paid gets that.
    LevelReward::SetPending(reward);
    show(CoinParticle, true);
    ts::Ref<T> self(static_cast<T*>(this));
    // The amount is captured now, so the sum paid equals the pending one even if the score changes
    // during the coin fly.
    EX_TimeManager::Delay(kCoinsArrive).onComplete([self, reward, hidePlainClaim, leaveAfterSeconds] {
        if (!self) return;
        self->payReward(reward);
        if (hidePlainClaim) show(self->CoinNoThanksButton, false);
        EX_TimeManager::Delay(leaveAfterSeconds).onComplete([self] {
            if (!self) return;
            show(self->levelCompletePanel, false);
            // Goes through the usual button, so the interstitial rules apply before the reload.
            EX_UIManager::Instance()->NextLevelButton();
        });
    });
}

// Into the wallet, and off the store's waiting reward in the same frame, so the store's
// next write holds both or neither. The whole 64-bit amount goes in (not through the 32-bit
// pending coins), so a wallet that cannot hold it all says how much it had to leave out.
template <class T>
void UIManager<T>::payReward(int64_t coins) {
    CurrencyManager::Instance()->AddCoin(coins);
    LevelReward::SetPending(0);
}

// The member templates are defined in this source file, so another screen class would need its own
// instantiation line here to link.
template class UIManager<EX_UIManager>;
