#include "screens/ShopManager.h"

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "meta/FactoryManager.h"
#include "platform/Prefab.h"
#include "platform/ui/UiInputDispatcher.h"
#include "screens/DataManager.h"
#include "services/ADManager.h"
#include "services/DesignParams.h"
#include "world/CameraFollow.h"

namespace {

void show(const ts::Ref<ts::GameObject>& go, bool on) {
    if (ts::GameObject* g = go.get()) g->setActive(on);
}

int levelNumber() { return EX_LevelManager::Instance()->currentLevelNumber; }

void sendEvent(const std::string& name, std::optional<std::string> custom = std::nullopt) {
    ts::Engine::get().services().analytics.customEvent(name, levelNumber() + 1, std::move(custom));
}

void hideFactoryAb1Objects() {
    for (const auto& go : FactoryManager::Instance()->factoryActiveObjectsAb1) show(go, false);
}

int offerLevel(const std::vector<int>& levels, size_t i) { return i < levels.size() ? levels[i] : 0; }

void setFace(ButtonData& b, const std::string& face) {
    if (ts::Image* image = b.gameObject().getComponent<ts::Image>()) image->sprite = face;
}

// Shows the mark of `status` (0..3) after hiding all four; other values show none.
void showStatusMark(ButtonData& b, int status) {
    show(b.lockedInd, false);
    show(b.rewardedInd, false);
    show(b.useInd, false);
    show(b.selectedInd, false);
    const ts::Ref<ts::GameObject>* marks[] = {&b.lockedInd, &b.rewardedInd, &b.useInd, &b.selectedInd};
    if (status >= 0 && status < 4) show(*marks[status], true);
}

// Shared by the skin and the currency pages: copy the entry's face onto its button.
void fillButton(ButtonData& b, const Data& entry, int offer) {
    b.ID = entry.ID;
    b.status = entry.status;
    if (ts::TextLabel* name = b.name.get()) name->text = entry.Name;
    if (ts::Image* icon = b.icon.get()) icon->sprite = entry.icon;
    if (ts::TextLabel* level = b.lockedLevelText.get()) level->text = "LEVEL " + std::to_string(offer);
}

}  // namespace

void ShopManager::ESOFF() { setInputEnabled(false); }
void ShopManager::ESON() { setInputEnabled(true); }

void ShopManager::setInputEnabled(bool on) {
    if (ts::GameObject* holder = EventSystem.get())
        if (auto* dispatcher = holder->getComponent<ts::UiInputDispatcher>()) dispatcher->setEnabled(on);
}

void ShopManager::onStart() {
    SkinsOrderedData = DataManager::Instance()->GetOrderedSkinsDatas();
    SkinsStatusUpdate();
    if (currentSkinsData)
        EX_GameManager::Instance()->InitCharacter(currentSkinsData->GetSkinPrefab());
    else
        ts::Log().error("Shop: no skin is selected (is the skin order empty or unknown?)");
    CheckLevelAndChangeStatus();
    if (ts::GameObject* camera = ts::Scenes().findWithTag("MainCamera"))
        if (ts::Transform* rig = camera->transform().parent()) {
            cam = rig;
            camStartPos = rig->position();
        }
}

void ShopManager::SkinsStatusUpdate() {
    for (size_t i = 0; i < SkinsOrderedData.size(); ++i) {
        SkinsData& e = *SkinsOrderedData[i];
        const int firstSight = i == 0 ? 3 : 0;
        if (!ts::Prefs().hasKey(e.ID)) ts::Prefs().setInt(e.ID, firstSight);
        e.status = ts::Prefs().getInt(e.ID, firstSight);
    }
    for (const auto& e : SkinsOrderedData)
        if (e->status == 3) currentSkinsData = e;
}

void ShopManager::CheckLevelAndChangeStatus() {
    const std::vector<int>& offers = DataManager::Instance()->SkinOfferLevels;
    for (size_t i = 0; i < offers.size() && i < SkinsOrderedData.size(); ++i)
        if (levelNumber() >= offers[i] && SkinsOrderedData[i]->status == 0) ChangeStatus(SkinsOrderedData[i], 1);
}

void ShopManager::OpenShop() {
    ts::Transform* rig = cam.get();
    if (CameraFollow* r = camRig()) r->PlayCamInstant();
    if (rig && shopCamPos) rig->setPosition(shopCamPos->position());
    sendEvent("shop_open_button");
    if (CameraFollow* r = camRig()) r->follow = false;
    if (designInt("FactoryButtonAB", &DPManager::FactoryButtonAB) == 0) {
        showAll(shopActivateObjects0, true);
        showAll(shopDeactivateObjects0, false);
    } else {
        show(FactoryButton, false);
        showAll(shopActivateObjects1, true);
        showAll(shopDeactivateObjects1, false);
    }
    SetSkinButtons(true);
}

void ShopManager::CloseShop() {
    sendEvent("shop_close_button");
    if (ts::GameObject* dummy = current_dummy.get()) ts::Scenes().destroy(*dummy);
    if (currentSkinsData) EX_GameManager::Instance()->InitCharacter(currentSkinsData->GetSkinPrefab());
    ts::Transform* rig = cam.get();
    if (CameraFollow* r = camRig()) r->follow = true;
    const int variant = designInt("FactoryButtonAB", &DPManager::FactoryButtonAB);
    if (rig) rig->setPosition(camStartPos);
    const bool factoryIntroduced =
        levelNumber() + 1 >= designInt("Factory_Intro_Level", &DPManager::Factory_Intro_Level);
    if (variant != 0) {
        showAll(shopActivateObjects1, false);
        showAll(shopDeactivateObjects1, true);
        show(FactoryButton, factoryIntroduced);
        if (!factoryIntroduced) hideFactoryAb1Objects();
        return;
    }
    showAll(shopActivateObjects0, false);
    showAll(shopDeactivateObjects0, true);
    if (factoryIntroduced) {
        if (CameraFollow* r = camRig()) r->FactoryCamInstant();
        return;
    }
    if (CameraFollow* r = camRig()) r->PlayCamInstant();
    hideFactoryAb1Objects();
}

void ShopManager::SetSkinButtons(bool openshop) {
    const std::vector<int>& offers = DataManager::Instance()->SkinOfferLevels;
    for (size_t i = 0; i < skinButtons.size() && i < SkinsOrderedData.size(); ++i) {
        ButtonData* b = skinButtons[i].get();
        if (!b) continue;
        const SkinsData& s = *SkinsOrderedData[i];
        fillButton(*b, s, offerLevel(offers, i));
        if (ts::Image* second = b->falseImage.get()) second->sprite = s.falseImage;
        showStatusMark(*b, s.status);
        ts::Log().info(b->ID);
        switch (s.status) {
            case 0:
            case 1:
            case 2: setFace(*b, defaultButtonImage); break;
            case 3:
                if (openshop) placeDummy(s);
                setFace(*b, selectedButtonImage);
                break;
            default: break;
        }
    }
}

void ShopManager::SetCurrencyButtons() {
    const std::vector<int>& offers = DataManager::Instance()->CurrencyOfferLevels;
    for (size_t i = 0; i < currencyButtons.size() && i < CurrencyOrderedData.size(); ++i)
        if (ButtonData* b = currencyButtons[i].get()) {
            fillButton(*b, *CurrencyOrderedData[i], offerLevel(offers, i));
            showStatusMark(*b, CurrencyOrderedData[i]->status);
        }
}

void ShopManager::SkinButtonClick(ButtonData& data) {
    std::shared_ptr<SkinsData> s = FindSkinsDataWithID(data.ID);
    if (ts::GameObject* dummy = current_dummy.get()) ts::Scenes().destroy(*dummy);
    if (s) placeDummy(*s);
    switch (data.status) {
        case 1:
            ESOFF();
            sendEvent("rw_ShopClaim_Tapped", data.ID);
            rewardedButtonID = data.ID;
            if (ADManager* ads = ADManager::Instance.get())
                ads->ShowRewardedAD(ADManager::Buttons::ShopClaim);
            else
                ESON();  // without the ad glue, as if no video were available
            break;
        case 2:
            ESOFF();
            ChangeStatus(currentSkinsData, 2);
            ChangeStatus(s, 3);
            currentSkinsData = s;
            SetSkinButtons(false);
            ESON();
            break;
        default: break;  // locked or worn: the preview is all
    }
}

void ShopManager::RewardedSuccess() {
    ts::Sound().play(ts::SoundId::SkinUnlock);
    std::shared_ptr<SkinsData> s = FindSkinsDataWithID(rewardedButtonID);
    ChangeStatus(currentSkinsData, 2);
    ChangeStatus(s, 3);
    currentSkinsData = s;
    SetSkinButtons(false);
    ESON();
}

void ShopManager::RewardedFail() { ESON(); }

void ShopManager::FillSuccess(const std::string& ID) {
    ts::Sound().play(ts::SoundId::SkinUnlock);
    std::shared_ptr<SkinsData> s = FindSkinsDataWithID(ID);
    ChangeStatus(currentSkinsData, 2);
    ChangeStatus(s, 3);
    currentSkinsData = s;
    ESON();
}

void ShopManager::ChangeStatus(const std::shared_ptr<SkinsData>& data, int x) {
    if (!data) return;
    const std::string id = data->ID;  // `data` may be one of the entries changed below
    for (const auto& e : SkinsOrderedData)
        if (e->ID == id) e->status = x;
    ts::Prefs().setInt(id, x);
}

std::shared_ptr<SkinsData> ShopManager::FindSkinsDataWithID(const std::string& ID) const {
    std::shared_ptr<SkinsData> found;
    for (const auto& e : SkinsOrderedData)
        if (e->ID == ID) found = e;
    return found;
}

CameraFollow* ShopManager::camRig() const {
    ts::Transform* rig = cam.get();
    return rig ? rig->gameObject().getComponent<CameraFollow>() : nullptr;
}

void ShopManager::showAll(const std::vector<ts::Ref<ts::GameObject>>& list, bool on) {
    for (const auto& go : list) show(go, on);
}

void ShopManager::placeDummy(const Data& entry) {
    const ts::Prefab* model = entry.GetDummyGameObject();
    ts::Transform* spot = ShopDummyPosition.get();
    if (!model || !spot) {
        ts::Log().error("Shop: no showroom model for " + entry.ID);
        return;
    }
    current_dummy = &model->instantiate(spot->position(), spot->rotation());
}
