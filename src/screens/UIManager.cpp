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

template class UIManager<EX_UIManager>;
