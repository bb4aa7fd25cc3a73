/*
 * Restores the stored statuses of skins and currency looks at scene start and moves entries
 * through 0 locked, 1 claimable, 2 owned and 3 selected. Both pages share the template helpers at
 * the top, which change entries and preferences together. A tap previews the entry, then tapEntry
 * either chooses it or asks for a video that ends in RewardedSuccess or RewardedFail. Buttons hold
 * copies of ID and status, so a page is redrawn after a choice. The character and the bills take
 * on the choices when CloseShop runs.
 */
#include "screens/ShopManager.h"

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/SoundId.h"
#include "core/Tags.h"
#include "meta/FactoryManager.h"
#include "platform/Prefab.h"
#include "platform/ui/UiInputDispatcher.h"
#include "screens/DataManager.h"
#include "services/ADManager.h"
#include "services/AbVariants.h"
#include "services/DesignParams.h"
#include "world/CameraFollow.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"

namespace {

int levelNumber() { return EX_LevelManager::Instance()->currentLevelNumber; }

// Events carry the level number as the player sees it: currentLevelNumber counts from 0, so 4 is
// sent as 5.
void sendEvent(const std::string& name, std::optional<std::string> custom = std::nullopt) {
    ts::Sdks().analytics.customEvent(name, levelNumber() + 1, std::move(custom));
}

void hideFactoryAb1Objects() {
    for (const auto& go : FactoryManager::Instance()->factoryActiveObjectsAb1) show(go, false);
}

// Levels pair with entries by index; an entry past the end of the list gets 0 instead of an
// out-of-range read.
int offerLevel(const std::vector<int>& levels, size_t i) { return i < levels.size() ? levels[i] : 0; }

// ---- The rules both pages share, over a page's entries in offer order.

template <class Entry>
using Page = std::vector<std::shared_ptr<Entry>>;

// The stored statuses; an entry seen for the first time is selected when it leads the
// order and locked otherwise. The last selected entry of the order is the chosen one.
template <class Entry>
void restoreStatuses(const Page<Entry>& page, std::shared_ptr<Entry>& chosen) {
    for (size_t i = 0; i < page.size(); ++i) {
        Entry& e = *page[i];
        const int firstSight = i == 0 ? 3 : 0;
        // The first-sight status is written at once, so an entry keeps it even if a later order
        // puts another entry in front.
        if (!ts::Prefs().hasKey(e.ID)) ts::Prefs().setInt(e.ID, firstSight);
        e.status = ts::Prefs().getInt(e.ID, firstSight);
    }
    // With no entry at 3, chosen keeps what it held before.
    for (const auto& e : page)
        if (e->status == 3) chosen = e;
}

template <class Entry>
void setStatus(const Page<Entry>& page, const std::shared_ptr<Entry>& data, int x) {
    // Matching goes by ID, not by pointer, so entries that share an ID change together, as they
    // share one stored key. Memory and preference are written in the same call; with memory alone,
    // the next restore would undo the change.
    if (!data) return;
    const std::string id = data->ID;  // `data` may be one of the entries changed below
    for (const auto& e : page)
        if (e->ID == id) e->status = x;
    ts::Prefs().setInt(id, x);
}

// Locked entries whose offer level has been reached become claimable.
template <class Entry>
void openOffers(const Page<Entry>& page, const std::vector<int>& offers) {
    // The shorter list sets the end. With offers 0, 5, 10 and currentLevelNumber 5, entry 1 goes
    // from 0 to 1 while entry 2 stays locked. Statuses 1 to 3 are left alone, so an owned entry is
    // not offered again.
    for (size_t i = 0; i < offers.size() && i < page.size(); ++i)
        if (levelNumber() >= offers[i] && page[i]->status == 0) setStatus(page, page[i], 1);
}

template <class Entry>
std::shared_ptr<Entry> lastWithID(const Page<Entry>& page, const std::string& ID) {
    // The search runs to the end, so the last of several equal IDs wins. An unknown ID gives null,
    // which choose ignores.
    std::shared_ptr<Entry> found;
    for (const auto& e : page)
        if (e->ID == ID) found = e;
    return found;
}

// The chosen entry so far becomes owned, then `s` is chosen. An entry the page does not
// hold changes nothing, so a stray result never leaves the page without a choice.
template <class Entry>
void choose(const Page<Entry>& page, std::shared_ptr<Entry>& chosen, const std::shared_ptr<Entry>& s) {
    if (!s) return;
    // Demoting comes first, so choosing the entry that is already chosen goes 3, 2, 3 and ends
    // selected; the other order would leave it at 2. A null chosen is skipped by setStatus.
    setStatus(page, chosen, 2);
    setStatus(page, s, 3);
    chosen = s;
}

// Shows the mark of `status` (0..3) after hiding all four; other values show none.
void showStatusMark(ButtonData& b, int status) {
    show(b.lockedInd, false);
    show(b.rewardedInd, false);
    show(b.useInd, false);
    show(b.selectedInd, false);
    // The array is indexed by status, so its order has to stay locked, claimable, owned, selected.
    const ts::Ref<ts::GameObject>* marks[] = {&b.lockedInd, &b.rewardedInd, &b.useInd, &b.selectedInd};
    if (status >= 0 && status < 4) show(*marks[status], true);
}

// Copies the entry onto its button: name, picture, offer level, mark and face (the
// selected face for the chosen entry; a status outside 0..3 keeps the face it had).
void showEntry(ButtonData& b, const Data& entry, int offer, const std::string& selectedFace,
               const std::string& defaultFace) {
    // tapEntry reads these copies and not the entry, so a status change alters what a tap does
    // once showEntry has run again.
    b.ID = entry.ID;
    b.status = entry.status;
    if (ts::TextLabel* name = b.name.get()) name->text = entry.Name;
    if (ts::Image* icon = b.icon.get()) icon->sprite = entry.icon;
    if (ts::TextLabel* level = b.lockedLevelText.get()) level->text = "LEVEL " + std::to_string(offer);
    showStatusMark(b, entry.status);
    if (entry.status < 0 || entry.status > 3) return;
    if (ts::Image* face = b.gameObject().getComponent<ts::Image>())
        face->sprite = entry.status == 3 ? selectedFace : defaultFace;
}

}  // namespace

// No count of locks is kept here: one ESON turns the input back on however many ESOFF calls came
// before.
void ShopManager::ESOFF() { setInputEnabled(false); }
void ShopManager::ESON() { setInputEnabled(true); }

void ShopManager::setInputEnabled(bool on) {
    if (ts::GameObject* holder = EventSystem.get())
        if (auto* dispatcher = holder->getComponent<ts::UiInputDispatcher>()) dispatcher->setEnabled(on);
}

// The order is fetched before its statuses, and the statuses find currentSkinsData before the
// character is built. CheckLevelAndChangeStatus can follow InitCharacter because it turns 0 into 1
// and never moves the selection.
void ShopManager::onStart() {
    SkinsOrderedData = DataManager::Instance()->GetOrderedSkinsDatas();
    SkinsStatusUpdate();
    if (currentSkinsData)
        EX_GameManager::Instance()->InitCharacter(currentSkinsData->GetSkinPrefab());
    else
        ts::Log().error("Shop: no skin is selected (is the skin order empty or unknown?)");
    CheckLevelAndChangeStatus();
    CurrencyOrderedData = DataManager::Instance()->GetShopCurrencyList();
    CurrencyStatusUpdate();
    // Has to be set before wearCurrency compares against it: with the standard look selected,
    // nothing is rebuilt.
    wornCurrencyID_ = DataManager::Instance()->StandardCurrencyID;  // what the level's bills are built as
    wearCurrency();
    if (ts::GameObject* camera = ts::Scenes().findWithTag(Tags::MainCamera))
        if (ts::Transform* rig = camera->transform().parent()) {
            // CloseShop returns the rig to this place. Without a tagged camera that has a parent,
            // cam stays empty and the shop opens with no camera move.
            cam = rig;
            camStartPos = rig->position();
        }
}

void ShopManager::SkinsStatusUpdate() { restoreStatuses(SkinsOrderedData, currentSkinsData); }

void ShopManager::CheckLevelAndChangeStatus() { openOffers(SkinsOrderedData, DataManager::Instance()->SkinOfferLevels); }

void ShopManager::CurrencyStatusUpdate() {
    // openOffers judges by the status in memory, so the stored one has to be loaded first.
    restoreStatuses(CurrencyOrderedData, currentCurrencyData);
    openOffers(CurrencyOrderedData, DataManager::Instance()->CurrencyOfferLevels);
}

void ShopManager::OpenShop() {
    ts::Transform* rig = cam.get();
    if (CameraFollow* r = camRig()) r->PlayCamInstant();
    // Written after PlayCamInstant, so that the shop position is the last one this method sets.
    if (rig && shopCamPos) rig->setPosition(shopCamPos->position());
    sendEvent("shop_open_button");
    if (CameraFollow* r = camRig()) r->follow = false;
    // Set 0 of the object lists belongs to the variant without the factory button, set 1 to the
    // one with it. CloseShop reverses the same set, so the two methods have to change together.
    if (!AbVariants::factoryButton()) {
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
    // Choices made while the shop was open reach the character here, and the bills through
    // wearCurrency.
    if (currentSkinsData) EX_GameManager::Instance()->InitCharacter(currentSkinsData->GetSkinPrefab());
    wearCurrency();
    ts::Transform* rig = cam.get();
    if (CameraFollow* r = camRig()) r->follow = true;
    const bool button = AbVariants::factoryButton();
    if (rig) rig->setPosition(camStartPos);
    // Compares the shown level number: with Factory_Intro_Level 3, this first holds at
    // currentLevelNumber 2.
    const bool factoryIntroduced =
        levelNumber() + 1 >= designInt(&DPManager::Factory_Intro_Level);
    if (button) {
        showAll(shopActivateObjects1, false);
        showAll(shopDeactivateObjects1, true);
        show(FactoryButton, factoryIntroduced);
        if (!factoryIntroduced) hideFactoryAb1Objects();
        return;
    }
    showAll(shopActivateObjects0, false);
    showAll(shopDeactivateObjects0, true);
    // Without the factory button, an introduced factory gets the camera as soon as the shop
    // closes; before that the play camera returns and the factory objects are hidden.
    if (factoryIntroduced) {
        if (CameraFollow* r = camRig()) r->FactoryCamInstant();
        return;
    }
    if (CameraFollow* r = camRig()) r->PlayCamInstant();
    hideFactoryAb1Objects();
}

void ShopManager::SetSkinButtons(bool openshop) {
    const std::vector<int>& offers = DataManager::Instance()->SkinOfferLevels;
    // Buttons and entries pair by position; extras on either side are left as they are.
    for (size_t i = 0; i < skinButtons.size() && i < SkinsOrderedData.size(); ++i) {
        ButtonData* b = skinButtons[i].get();
        if (!b) continue;
        const SkinsData& s = *SkinsOrderedData[i];
        showEntry(*b, s, offerLevel(offers, i), selectedButtonImage, defaultButtonImage);
        if (ts::Image* second = b->falseImage.get()) second->sprite = s.falseImage;
        ts::Log().info(b->ID);
        // OpenShop alone passes true. The other callers redraw while a preview already stands, and
        // placeDummy would not remove it.
        if (s.status == 3 && openshop) placeDummy(s);
    }
}

void ShopManager::SetCurrencyButtons() {
    const std::vector<int>& offers = DataManager::Instance()->CurrencyOfferLevels;
    for (size_t i = 0; i < currencyButtons.size() && i < CurrencyOrderedData.size(); ++i)
        if (ButtonData* b = currencyButtons[i].get())
            showEntry(*b, *CurrencyOrderedData[i], offerLevel(offers, i), selectedButtonImage, defaultButtonImage);
}

void ShopManager::SkinButtonClick(ButtonData& data) {
    std::shared_ptr<SkinsData> s = FindSkinsDataWithID(data.ID);
    preview(s.get());
    // The lambda runs inside tapEntry, before this method returns. It redraws after choose, so
    // that the old and the new choice both get their new status on the buttons.
    tapEntry(data, [this, s] {
        choose(SkinsOrderedData, currentSkinsData, s);
        SetSkinButtons(false);
    });
}

void ShopManager::CurrencyButtonClick(ButtonData& data) {
    std::shared_ptr<CurrencyData> s = FindCurrencyDataWithID(data.ID);
    preview(s.get());
    tapEntry(data, [this, s] {
        choose(CurrencyOrderedData, currentCurrencyData, s);
        SetCurrencyButtons();
    });
}

// Works from the button's copied status. For a claimable entry input stays off until
// RewardedSuccess or RewardedFail calls ESON; for an owned one it is back on before the method
// returns.
void ShopManager::tapEntry(const ButtonData& data, const std::function<void()>& chooseIt) {
    switch (data.status) {
        case 1:
            ESOFF();
            sendEvent("rw_ShopClaim_Tapped", data.ID);
            // Stored before the video is requested, because RewardedSuccess finds the claimed
            // entry by it.
            rewardedButtonID = data.ID;
            if (ADManager* ads = ADManager::Instance.get())
                ads->ShowRewardedAD(ADManager::Buttons::ShopClaim);
            else
                ESON();  // without the ad glue, as if no video were available
            break;
        case 2:
            ESOFF();
            chooseIt();
            ESON();
            break;
        default: break;  // locked or chosen: the preview is all
    }
}

void ShopManager::ShowSkinPage() {
    preview(currentSkinsData.get());
    SetSkinButtons(false);
}

void ShopManager::ShowCurrencyPage() {
    preview(currentCurrencyData.get());
    SetCurrencyButtons();
}

void ShopManager::RewardedSuccess() {
    ts::Sound().play(SoundId::SkinUnlock);
    // The shop's one reward reason serves both pages: the pending ID says which. Skins and
    // looks never share an ID (each is its status's key).
    if (std::shared_ptr<CurrencyData> look = FindCurrencyDataWithID(rewardedButtonID)) {
        choose(CurrencyOrderedData, currentCurrencyData, look);
        SetCurrencyButtons();
    } else {
        // An ID found on neither page gives null and choose does nothing; input still comes back
        // below.
        choose(SkinsOrderedData, currentSkinsData, FindSkinsDataWithID(rewardedButtonID));
        SetSkinButtons(false);
    }
    ESON();
}

// The entry keeps status 1, so it can be tapped again.
void ShopManager::RewardedFail() { ESON(); }

// Serves the skin claim of the level-complete panel. Buttons are not redrawn, as OpenShop does
// that, and the character is not rebuilt until CloseShop or the next onStart.
void ShopManager::FillSuccess(const std::string& ID) {
    ts::Sound().play(SoundId::SkinUnlock);
    choose(SkinsOrderedData, currentSkinsData, FindSkinsDataWithID(ID));
    ESON();
}

// Leaves currentSkinsData where it was; a selection goes through choose, which keeps status and
// pointer in step.
void ShopManager::ChangeStatus(const std::shared_ptr<SkinsData>& data, int x) { setStatus(SkinsOrderedData, data, x); }

void ShopManager::ChangeStatus(const std::shared_ptr<CurrencyData>& data, int x) {
    setStatus(CurrencyOrderedData, data, x);
}

std::shared_ptr<SkinsData> ShopManager::FindSkinsDataWithID(const std::string& ID) const {
    return lastWithID(SkinsOrderedData, ID);
}

std::shared_ptr<CurrencyData> ShopManager::FindCurrencyDataWithID(const std::string& ID) const {
    return lastWithID(CurrencyOrderedData, ID);
}

CameraFollow* ShopManager::camRig() const {
    ts::Transform* rig = cam.get();
    return rig ? rig->gameObject().getComponent<CameraFollow>() : nullptr;
}

void ShopManager::wearCurrency() {
    // wornCurrencyID_ changes after InitCurrency and stays as it was when the model is missing, so
    // the next call tries again.
    if (!currentCurrencyData || currentCurrencyData->ID == wornCurrencyID_) return;
    const ts::Prefab* look = currentCurrencyData->GetCurrencyPrefab();
    if (!look) {
        ts::Log().error("Shop: no bill model for the look " + currentCurrencyData->ID + "; the bills keep theirs");
        return;
    }
    EX_GameManager::Instance()->InitCurrency(look);
    wornCurrencyID_ = currentCurrencyData->ID;
}

void ShopManager::preview(const Data* entry) {
    // The old model goes first: placeDummy overwrites current_dummy, and a model still standing
    // could no longer be reached through it. A null entry just clears the stand.
    if (ts::GameObject* dummy = current_dummy.get()) ts::Scenes().destroy(*dummy);
    if (entry) placeDummy(*entry);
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
