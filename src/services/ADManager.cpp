#include "services/ADManager.h"

void ADManager::onCreate() {}
void ADManager::ShowRewardedAD(Buttons button) { currentButton = button; }
void ADManager::OnSDKInitialized(const std::string&) { isSdkInit = true; }
void ADManager::OnBannerLoaded(const std::string&) {}
void ADManager::RewardedAdResultCallback(int) {}
