#pragma once
// The shop between runs, with a page of skins and a page of currency looks: orders the
// catalogue and restores the statuses at every scene start, dresses the character and the
// run's bills, runs the showroom, selections and rewarded claims. Both pages follow the
// same rules: the first entry of the order is selected at first sight, the others locked
// until their offer level, then claimable for a video; a claimed or owned one is chosen.
// Also owns the game-wide UI input lock (ESOFF / ESON).
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "screens/ButtonData.h"
#include "screens/CurrencyData.h"
#include "screens/SkinsData.h"
#include "services/Singleton.h"

class CameraFollow;

class ShopManager final : public Singleton<ShopManager> {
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
    std::shared_ptr<CurrencyData> currentCurrencyData;  // the chosen look (status 3)
    std::vector<ts::Ref<ButtonData>> currencyButtons;
    std::vector<ts::Ref<ButtonData>> skinButtons;
    std::string selectedButtonImage;
    std::string defaultButtonImage;
    ts::Ref<ts::GameObject> FactoryButton;
    std::string rewardedButtonID;  // a skin's or a look's: the claim's success goes to its page

    void ESOFF();
    void ESON();

    void onStart() override;
    void SkinsStatusUpdate();
    void CheckLevelAndChangeStatus();
    void CurrencyStatusUpdate();  // the money page's statuses, restored and brought to the level

    void OpenShop();
    void CloseShop();
    void SetSkinButtons(bool openshop);
    void SetCurrencyButtons();
    void SkinButtonClick(ButtonData& data);
    void CurrencyButtonClick(ButtonData& data);
    // The pages' tabs: the page's selected entry goes on the stand.
    void ShowSkinPage();
    void ShowCurrencyPage();
    void FillSuccess(const std::string& ID);
    void RewardedSuccess();
    void RewardedFail();
    void ChangeStatus(const std::shared_ptr<SkinsData>& data, int x);
    void ChangeStatus(const std::shared_ptr<CurrencyData>& data, int x);
    std::shared_ptr<SkinsData> FindSkinsDataWithID(const std::string& ID) const;
    std::shared_ptr<CurrencyData> FindCurrencyDataWithID(const std::string& ID) const;

private:
    glm::vec3 camStartPos{0.0f};
    ts::Ref<ts::Transform> cam;  // the camera rig, parent of the main camera
    ts::Ref<ts::GameObject> current_dummy;
    std::string wornCurrencyID_;  // the look the run's bills wear now

    CameraFollow* camRig() const;
    void wearCurrency();
    // A tap on an entry's button: a claimable one asks for a video, an owned one is chosen.
    void tapEntry(const ButtonData& data, const std::function<void()>& choose);
    void preview(const Data* entry);
    void setInputEnabled(bool on);
    void showAll(const std::vector<ts::Ref<ts::GameObject>>& list, bool on);
    void placeDummy(const Data& entry);
};
