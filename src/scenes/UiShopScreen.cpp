#include "platform/render/MeshRenderer.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "scenes/UiShopTabs.h"
#include "screens/DataManager.h"
#include "screens/ShopManager.h"
#include "screens/UiPages.h"
#include "world/GameSprites.h"

namespace {

using namespace ui;

constexpr glm::vec3 kShowroom{-60.0f, 0.0f, -60.0f};  // behind the start: out of the run's and the factory's sight

// The world corner the camera rig visits while the shop is open. The rig keeps its play
// view (high behind, looking down the track), so the model stands raised and far enough
// ahead to sit in the screen's upper half, above the skin buttons.
void showroom(ShopManager& shop) {
    ts::GameObject& room = ts::GameObject::create("showroom");
    room.transform().setPosition(kShowroom);
    auto block = [&room](ts::StringArg name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
        ts::GameObject& go = ts::GameObject::create(name, &room.transform());
        go.transform().setLocalPosition(at);
        go.transform().setLocalScale(size);
        go.addComponent<ts::MeshRenderer>().material().color = color;
    };
    block("floor", {0, 3.2f, 8}, {40, 0.4f, 30}, {0.36f, 0.32f, 0.62f, 1});
    block("backdrop", {0, 12, 16}, {60, 24, 0.5f}, {0.46f, 0.4f, 0.78f, 1});
    ts::GameObject& spot = ts::GameObject::create("ShopDummyPosition", &room.transform());
    spot.transform().setLocalPosition({0, 3.4f, 6.0f});
    spot.transform().setLocalEulerAngles({0, 180, 0});  // facing the camera
    shop.ShopDummyPosition = &spot.transform();
    ts::GameObject& post = ts::GameObject::create("shopCamPos", &room.transform());
    shop.shopCamPos = &post.transform();
}

ts::GameObject& badge(ts::StringArg name, ts::Transform* parent, ts::StringArg caption, glm::vec4 color) {
    ts::GameObject& b = rect(name, parent, at(kTop, {0, 18}, {250, 64}), false);
    image(b, color, 32);
    label(stretch("caption", &b.transform()), caption, 40);
    return b;
}

// One catalogue button: face, picture, name and the four status marks.
ButtonData& entryButton(ts::StringArg name, ts::Transform* parent, const Place& place, const Data& entry,
                        std::function<void(ButtonData&)> onTap) {
    ts::Button& button = ui::button(name, parent, place, color::white, "", 0, nullptr);
    ts::Transform* t = &button.transform();
    auto& data = button.gameObject().addComponent<ButtonData>();
    ts::Ref<ButtonData> self(&data);
    button.addListener([self, onTap] {
        if (self) onTap(*self);
    });
    data.icon = &image(rect("icon", t, at(kCenter, {0, 26}, {190, 190})), color::white, 24, entry.icon);
    data.falseImage = &image(rect("falseImage", t, at(kTopLeft, {14, -14}, {60, 60})), color::clear);
    data.name = &label(rect("name", t, at(kBottom, {0, 8}, {290, 56})), entry.Name, 40);
    ts::GameObject& locked = stretch("lockedInd", t, false);
    image(locked, {0.02f, 0.03f, 0.08f, 0.62f}, 68);
    image(rect("lock", &locked.transform(), at(kCenter, {0, 40}, {100, 100})), color::white, 0, "lock");
    data.lockedLevelText = &text("lockedLevelText", &locked.transform(), at(kCenter, {0, -50}, {290, 70}), "LEVEL 0", 52);
    data.lockedInd = &locked;
    data.rewardedInd = &badge("rewardedInd", t, "\xE2\x96\xB6 FREE", color::orange);
    data.useInd = &badge("useInd", t, "USE", color::blue);
    data.selectedInd = &badge("selectedInd", t, "SELECTED", color::green);
    return data;
}

constexpr size_t kColumns = 3, kRows = 2, kPerPage = kColumns * kRows;

// A grid's buttons in pages of three columns and two rows above the banner, in `entries`'
// order, turned by arrows beside the tabs (named `NextPage` and `PreviousPage`, plus `:name`
// after the first grid's) and by a sideways drag over the grid.
template <class Entry>
void grid(const std::vector<std::shared_ptr<Entry>>& entries, const std::string& prefix, ts::GameObject& holder,
          const char* name, std::vector<ts::Ref<ButtonData>>& buttons, void (ShopManager::*onTap)(ButtonData&)) {
    ts::Transform* h = &holder.transform();
    auto& pages = holder.addComponent<UiPages>();
    pages.area = rect("dragArea", h, at(kBottom, {0, kBannerSpace}, {1080, 680})).getComponent<ts::UiRect>();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i % kPerPage == 0) pages.pages.push_back(&stretch("page" + std::to_string(i / kPerPage), h));
        const size_t k = i % kPerPage;
        const glm::vec2 cell{-340.0f + 340.0f * static_cast<float>(k % kColumns),
                             kBannerSpace + 350.0f - 340.0f * static_cast<float>(k / kColumns)};
        buttons.push_back(&entryButton(prefix + entries[i]->ID, &pages.pages.back()->transform(),
                                       at(kBottom, cell, {310, 310}), *entries[i],
                                       [onTap](ButtonData& b) { (ShopManager::Instance()->*onTap)(b); }));
    }
    const std::string where = *name ? std::string(":") + name : "";
    ts::Ref<UiPages> self(&pages);
    const float arrowY = kBannerSpace + 700.0f;
    pages.previous = &button("PreviousPage" + where, h, at(kBottom, {-440, arrowY}, {120, 120}), color::blue, "<", 72,
                             [self] {
                                 if (self) self->turn(-1);
                             })
                          .gameObject();
    pages.next = &button("NextPage" + where, h, at(kBottom, {440, arrowY}, {120, 120}), color::blue, ">", 72, [self] {
                      if (self) self->turn(1);
                  }).gameObject();
    pages.count = &text("pageCount" + where, h, at(kBottom, {0, arrowY + 150}, {300, 56}), "1 / 1", 44);  // over the tabs
}

// SKINS and MONEY on a dark strip above the grid; a tap opens the page and puts its
// chosen entry on the stand.
void tabs(ts::GameObject& screen, std::array<ts::GameObject*, 2> pages) {
    static const struct {
        const char* name;
        const char* caption;
        void (ShopManager::*onShow)();
    } kTabs[] = {{"ShowSkinPage", "SKINS", &ShopManager::ShowSkinPage},
                 {"ShowCurrencyPage", "MONEY", &ShopManager::ShowCurrencyPage}};
    ts::GameObject& strip = rect("shopTabs", &screen.transform(), at(kBottom, {0, kBannerSpace + 700}, {660, 140}));
    image(strip, color::panel, 40);
    auto& tabs = screen.addComponent<UiShopTabs>();
    for (size_t i = 0; i < tabs.tabs.size(); ++i) {
        ts::Ref<UiShopTabs> self(&tabs);
        const auto onShow = kTabs[i].onShow;
        ts::Button& tab = button(kTabs[i].name, &strip.transform(), at(kCenter, {i == 0 ? -162.0f : 162.0f, 0}, {316, 120}),
                                 color::white, kTabs[i].caption, 56, [self, i, onShow] {
                                     if (self) self->show(i);
                                     (ShopManager::Instance()->*onShow)();
                                 });
        tabs.tabs[i] = {pages[i], tab.gameObject().getComponent<ts::Image>(),
                        tab.gameObject().getComponentInChildren<ts::TextLabel>(true)};
    }
}

}  // namespace

void buildShopScreen(GameUi& g) {
    ShopManager& shop = g.shop;
    showroom(shop);
    shop.selectedButtonImage = kShopFaceSelected;
    shop.defaultButtonImage = kShopFaceDefault;

    ts::GameObject& screen = stretch("shopScreen", g.canvas, false);
    ts::Transform* s = &screen.transform();
    for (auto* list : {&shop.shopActivateObjects0, &shop.shopActivateObjects1}) list->push_back(&screen);
    for (const char* hidden : {"playButton", "levelTxts0"})
        for (auto* list : {&shop.shopDeactivateObjects0, &shop.shopDeactivateObjects1})
            list->push_back(ts::Scenes().findByName(hidden));

    button("CloseShop", s, at(kTopLeft, {40, -60}, {140, 140}), color::red, "X", 72,
           [] { ShopManager::Instance()->CloseShop(); });

    ts::GameObject& skinPage = stretch("skinPage", s);
    ts::GameObject& currencyPage = stretch("currencyPage", s, false);
    tabs(screen, {&skinPage, &currencyPage});

    // Buttons in shop order, named after the entry each shows at this scene's start.
    grid(g.catalogue.GetOrderedSkinsDatas(), "skin:", skinPage, "", shop.skinButtons, &ShopManager::SkinButtonClick);
    grid(g.catalogue.GetShopCurrencyList(), "currency:", currencyPage, "money", shop.currencyButtons,
         &ShopManager::CurrencyButtonClick);
}
