#include "screens/UIManager.h"

#include "core/EX_LevelManager.h"
#include "screens/EX_UIManager.h"

namespace {
void show(const ts::Ref<ts::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->setActive(on);
}
}  // namespace

template <class T>
void UIManager<T>::SetLevelNumber() {
    const std::string text = "LEVEL " + std::to_string(EX_LevelManager::Instance()->currentLevelNumber + 1);
    for (auto& label : levelTxts)
        if (auto* l = label.get()) l->text = text;
}

template <class T>
void UIManager<T>::ConfettiEnable() {
    show(confetti, true);
}

template <class T>
void UIManager<T>::ShowGameOverPanel() {
    show(playUi, false);
    show(gameOverPanel, true);
}

template <class T>
void UIManager<T>::ShowLevelCompletePanel(int) {
    show(levelCompletePanel, true);
    show(playUi, false);
}

template <class T> void UIManager<T>::NextLevelButton() {}
template <class T> void UIManager<T>::ReviveButton() {}
template <class T> void UIManager<T>::ReplayButton() {}
template <class T> void UIManager<T>::PlayButton() {}
template <class T> void UIManager<T>::ShowRevivePanel() {}
template <class T> void UIManager<T>::HideRevivePanel() {}
template <class T> void UIManager<T>::SkipButton() {}
template <class T> void UIManager<T>::HomeButton() {}
template <class T> void UIManager<T>::PreviousLevelButtonForLevelDesign() {}
template <class T> void UIManager<T>::NextLevelButtonForLevelDesign() {}
template <class T> void UIManager<T>::UpdateProgressBar(float, float) {}
template <class T> void UIManager<T>::HapticButton() {}
template <class T> void UIManager<T>::onEnable() {}
template <class T> void UIManager<T>::IncClickbaitAB(int) {}
template <class T> void UIManager<T>::FinishAnimAB(int) {}
template <class T> void UIManager<T>::ActivateNextLevelButton() {}
template <class T> void UIManager<T>::NewSkinClaimRwButton() {}
template <class T> void UIManager<T>::NewSkinCliamNoThanksButton() {}
template <class T> void UIManager<T>::NewSkinClaimSuccess() {}
template <class T> void UIManager<T>::NewSkinClaimFailed() {}
template <class T> void UIManager<T>::GetCoinButtonAD() {}
template <class T> void UIManager<T>::GetCoinNoThanksButton() {}
template <class T> void UIManager<T>::GetCoinButtonSuccess() {}
template <class T> void UIManager<T>::GetCoinButtonSkip() {}
template <class T> void UIManager<T>::GetCoinButtonFail() {}
template <class T> void UIManager<T>::UpdateHapticButtons() {}
template <class T> void UIManager<T>::SetStarSize() {}
template <class T> void UIManager<T>::revealStar(int) {}
template <class T> void UIManager<T>::abTestSwitch(const char*, int) {}
template <class T> void UIManager<T>::closeSkinOffer(const ts::Ref<ts::GameObject>&) {}
template <class T> void UIManager<T>::payCoins(int, float) {}

template class UIManager<EX_UIManager>;
