#pragma once
// The screens' calls into classes other branches own, kept in one place so each is a
// one-line change when its owner's class arrives.
namespace ts {
class Prefab;
class Transform;
}  // namespace ts

namespace screenLinks {

enum class RewardReason { Claim_x3, ClaimFill, ShopClaim };

void setHaptics(bool active);                  // EX_GameManager::SetHaptics
void initCharacter(const ts::Prefab* skin);    // EX_GameManager::InitCharacter
void updateIncrementals();                     // IncrementalManager::UpdateIncrementals
void closeFactoryDataOnly();                   // FactoryManager::CloseFactory(true)
void hideFactoryAb1Objects();                  // FactoryManager::factoryActiveObjectsAb1
bool adCanShow();                              // AdTimerManager::canShowAD
void adIntervalReset();                        // AdTimerManager::intervalReset
void showRewarded(RewardReason reason);        // ADManager::ShowRewardedAD
void rigPlayCamInstant(ts::Transform& rig);    // CameraFollow::PlayCamInstant
void rigFactoryCamInstant(ts::Transform& rig); // CameraFollow::FactoryCamInstant
void rigFollow(ts::Transform& rig, bool on);   // CameraFollow::follow

}  // namespace screenLinks
