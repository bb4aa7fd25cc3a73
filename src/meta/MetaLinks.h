#pragma once
// The upgrades' and the factory's calls into classes other branches own, kept in one
// place so each is a one-line change when its owner's class arrives.
#include <cstddef>

namespace metaLinks {

enum class RewardReason { Inc_Income, Inc_Stack, Factory_Building, Factory_Exchange, Factory_Atm, Factory_Spawner };

void showRewarded(RewardReason reason);             // ADManager::Instance->ShowRewardedAD
void destroyCarriedMoneys();                        // EX_GameManager::DestroyMoneys
void takeNewStartingBill();                         // TakeCash on a new cashHolderPrefab copy
void changeCarriedBill(size_t index, bool unlock);  // HitCheck::change = false (unlock), Change()
void rigFactoryCam(bool instant);                   // CameraFollow::FactoryCam / FactoryCamInstant
void rigPlayCam();                                  // CameraFollow::PlayCam
void showCoinParticle();                            // EX_UIManager::CoinParticle

// The analytics custom event with the displayed level (EX_LevelManager::currentLevelNumber + 1).
void sendEvent(const char* name);

}  // namespace metaLinks
