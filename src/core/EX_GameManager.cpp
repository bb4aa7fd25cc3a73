#include "core/EX_GameManager.h"

#include "core/EX_LevelManager.h"
#include "platform/NumberText.h"

namespace {
int shownLevel() { return EX_LevelManager::Instance()->currentLevelNumber + 1; }
}  // namespace

void EX_GameManager::Win() {
    if (state == STATE::Lose || state == STATE::Win) return;
    auto& analytics = ts::Engine::get().services().analytics;
    analytics.customEvent("atm_collected", shownLevel(), ts::formatNumber(atmCollectedObjCount));
    analytics.levelCompleted(shownLevel());
    GameManager::Win();
}

void EX_GameManager::Lose() {
    if (state == STATE::Lose || state == STATE::Win) return;
    ts::Engine::get().services().analytics.levelFailed(shownLevel());
    GameManager::Lose();
}
