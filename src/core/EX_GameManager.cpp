#include "core/EX_GameManager.h"

#include "core/EX_LevelManager.h"
#include "platform/NumberText.h"
#include "world/PlayerRunnerController.h"

namespace {
int shownLevel() { return EX_LevelManager::Instance()->currentLevelNumber + 1; }
}  // namespace

void EX_GameManager::onStart() { GameManager::onStart(); }
void EX_GameManager::onUpdate() {}
void EX_GameManager::onAfterFrame() {}
void EX_GameManager::FirstTap() { state = STATE::Play; }
void EX_GameManager::SetHaptics(bool) {}
void EX_GameManager::TakeCash(ts::GameObject&) {}
void EX_GameManager::CashCollision(ts::GameObject&, ts::GameObject&, bool) {}
void EX_GameManager::ProcessHandScore(bool, ts::GameObject&) {}
void EX_GameManager::ProcessHandScore(bool, ts::GameObject&, bool) {}
void EX_GameManager::ProcessHandScore(int equal) { handScore = static_cast<float>(equal); }
void EX_GameManager::DestroyMoneys() {}
void EX_GameManager::DestroyGroundMoney() {}
void EX_GameManager::SetBalance() {}
void EX_GameManager::InitCharacter(const ts::Prefab*) {}
void EX_GameManager::InitCurrency(const ts::Prefab*) {}
void EX_GameManager::CharacterRagdoll(ts::Transform&) {}
void EX_GameManager::CharacterUnRagdoll(ts::Transform&) {}
void EX_GameManager::Perfect() { GameManager::Perfect(); }
void EX_GameManager::FinishAtm(ts::GameObject&, ts::GameObject&) {}
void EX_GameManager::UpdateMoneyAtm() {}
void EX_GameManager::FinishAtmAnimStart() {}
void EX_GameManager::FinishAtmAnim() {}
void EX_GameManager::PileMoneys(ts::Transform&, ts::Transform&) {}
void EX_GameManager::Multiplier(ts::GameObject&) {}
void EX_GameManager::NextStage() {}
float EX_GameManager::BillValue(const ts::GameObject&) { return 0.0f; }
bool EX_GameManager::CheckHandScore() const { return true; }
void EX_GameManager::Slice(int, glm::vec3) {}
void EX_GameManager::SnakeEffect() {}
void EX_GameManager::rise() {}
void EX_GameManager::multiplierStep() {}
void EX_GameManager::winStep() {}
void EX_GameManager::winWithoutPile() {}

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
