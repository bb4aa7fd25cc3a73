#pragma once
// The skin shop between runs: orders the catalogue and restores the statuses at every
// scene start, dresses the character, runs the showroom, selections and rewarded
// claims. Also owns the game-wide UI input lock (ESOFF / ESON).
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "screens/ButtonData.h"
#include "screens/CurrencyData.h"
#include "screens/SkinsData.h"

class CameraFollow;

class ShopManager : public Singleton<ShopManager> {
public:
    std::vector<std::shared_ptr<CurrencyData>> CurrencyOrderedData;
    std::vector<std::shared_ptr<SkinsData>> SkinsOrderedData;
    ts::Ref<ts::GameObject> EventSystem;  // holds the UI input dispatcher
    std::vector<ts::Ref<ts::GameObject>> shopActivateObjects0;
    std::vector<ts::Ref<ts::GameObject>> shopDeactivateObjects0;
    std::vector<ts::Ref<ts::GameObject>> shopActivateObjects1;
    std::vector<ts::Ref<ts::GameObject>> shopDeactivateObjects1;
    ts::Ref<ts::Transform> shopCamPos;
    ts::Ref<ts::Transform> ShopDummyPosition;
    std::shared_ptr<SkinsData> currentSkinsData;
    std::vector<ts::Ref<ButtonData>> currencyButtons;
    std::vector<ts::Ref<ButtonData>> skinButtons;
    std::string selectedButtonImage;
    std::string defaultButtonImage;
    ts::Ref<ts::GameObject> FactoryButton;
    std::string rewardedButtonID;

    void ESOFF();
    void ESON();

    void onStart() override;
    void SkinsStatusUpdate();
    void CheckLevelAndChangeStatus();

    void OpenShop();
    void CloseShop();
    void SetSkinButtons(bool openshop);
    void SetCurrencyButtons();
    void SkinButtonClick(ButtonData& data);
    void FillSuccess(const std::string& ID);
    void RewardedSuccess();
    void RewardedFail();
    void ChangeStatus(const std::shared_ptr<SkinsData>& data, int x);
    std::shared_ptr<SkinsData> FindSkinsDataWithID(const std::string& ID) const;

private:
    glm::vec3 camStartPos{0.0f};
    ts::Ref<ts::Transform> cam;  // the camera rig, parent of the main camera
    ts::Ref<ts::GameObject> current_dummy;

    CameraFollow* camRig() const;
    void setInputEnabled(bool on);
    void showAll(const std::vector<ts::Ref<ts::GameObject>>& list, bool on);
    void placeDummy(const Data& entry);
};
