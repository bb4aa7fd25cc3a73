/*
 * Forwards the four run-screen buttons unchanged to the UIManager base, which takes this class as
 * its own template argument.
 */
#pragma once
// This game's run-screen controller.
#include "screens/UIManager.h"

class EX_UIManager final : public UIManager<EX_UIManager> {
public:
    void NextLevelButton() override { UIManager::NextLevelButton(); }
    void ReviveButton() override { UIManager::ReviveButton(); }
    void ReplayButton() override { UIManager::ReplayButton(); }
    void PlayButton() override { UIManager::PlayButton(); }
};
