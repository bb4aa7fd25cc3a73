#include "screens/ShopManager.h"

void ShopManager::ESOFF() {}
void ShopManager::ESON() {}
void ShopManager::onStart() {}
void ShopManager::SkinsStatusUpdate() {}
void ShopManager::CheckLevelAndChangeStatus() {}
void ShopManager::OpenShop() {}
void ShopManager::CloseShop() {}
void ShopManager::SetSkinButtons(bool) {}
void ShopManager::SetCurrencyButtons() {}
void ShopManager::SkinButtonClick(ButtonData&) {}
void ShopManager::FillSuccess(const std::string&) {}
void ShopManager::RewardedSuccess() {}
void ShopManager::RewardedFail() {}
void ShopManager::ChangeStatus(const std::shared_ptr<SkinsData>&, int) {}
std::shared_ptr<SkinsData> ShopManager::FindSkinsDataWithID(const std::string&) const { return nullptr; }
void ShopManager::setInputEnabled(bool) {}
void ShopManager::showAll(const std::vector<ts::Ref<ts::GameObject>>&, bool) {}
void ShopManager::placeDummy(const Data&) {}
