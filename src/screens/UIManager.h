#pragma once
// Generic run-screen controller: the in-run and end-of-run panels and their buttons.
#include <vector>

#include "core/Singleton.h"
#include "platform/ui/TextLabel.h"

template <class T>
class UIManager : public Singleton<T> {
public:
    std::vector<ts::Ref<ts::TextLabel>> levelTxts;
    ts::Ref<ts::GameObject> gameOverPanel;
    ts::Ref<ts::GameObject> levelCompletePanel;
    ts::Ref<ts::GameObject> confetti;
    ts::Ref<ts::GameObject> playUi;

    void SetLevelNumber();
    void ConfettiEnable();
    void ShowGameOverPanel();
    void ShowLevelCompletePanel(int value);
};
