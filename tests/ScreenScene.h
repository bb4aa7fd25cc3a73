/*
 * Constructing the fixture sets up what has to outlast a scene load: a counting ad network, an
 * inactive ad object, a pool of level assets, prefabs under the catalogue's paths and two scene
 * registrations. load() then brings up the "Game" scene, whose callback runs build() to create the
 * managers and panels and link them by hand. build() reads levelCount and standardLook at that
 * moment, so a test changes them before load(). Afterwards the static helpers reach the built
 * objects, either by name or through the managers' Instance().
 */
#pragma once
// A small game scene for the screen, wallet and shop tests: the managers, a coin label,
// the six-skin catalogue with buttons and progress bars, and the panels of the run
// screens, each object named after its field. Driven through real 1/60 s frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputDispatcher.h"
#include "scenes/RunHookWiring.h"
#include "screens/DataManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "services/ADManager.h"
#include "services/DPManager.h"
#include "world/CoinParticleController.h"
#include "platform/services/Services.h"

namespace screentest {

// The ad network as far as the screens see it: a rewarded video is always there (its
// result is delivered by the test), an interstitial when `ready`; shows are counted.
class FakeAds : public ts::AdNetwork {
public:
    bool ready = false;
    // Nothing here resets these counts; they start again because gtest builds a new fixture, and
    // with it a new network, for each test.
    int interstitials = 0, rewardedShown = 0;
    void initialize(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&,
                    const std::vector<std::string>&, bool) override {}
    void loadBanner() override {}
    void showBanner() override {}
    bool isRewardedAvailable() const override { return true; }
    // Only counts. No callback is made from here, so showing a video pays nothing by itself.
    void showRewarded() override { ++rewardedShown; }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override { ++interstitials; }
    void update(float) override {}
};

// The order matters: build() fills SkinsDatas in this order, and tests index into it, for example
// [1] for ch_vampire and [5] for ch_santa. Prefabs, records, shop buttons and fill views are all
// made by looping over this array, so an id added here gets all four.
inline const char* const kSkins[] = {"ch_banker", "ch_vampire", "ch_lady", "ch_rapper", "ch_footballer", "ch_santa"};
// Currency looks in catalogue order; "cash" is the standard look, so the money page reads
// cash, gem, abc with the default order "gem,abc".
inline const char* const kLooks[] = {"abc", "gem", "cash"};

struct ScreenScene : EngineTest {
    // Owns the levels. build() gives EX_LevelManager raw pointers to them, so they live in the
    // fixture rather than in the scene and stay valid when the scene is loaded again.
    std::vector<std::unique_ptr<EX_Level>> levelAssets;
    // Must not exceed the 200 assets the constructor makes, because build() indexes levelAssets
    // without a bounds check.
    int levelCount = 30;
    std::string standardLook = "cash";  // the look the level's bills are built with

    // Not owned: ts::Sdks().ads holds the network, so this pointer is good only while that network
    // stays installed.
    FakeAds* ads = nullptr;

    ScreenScene() {
        auto network = std::make_unique<FakeAds>();
        // The raw pointer has to be taken before the move, which leaves `network` null.
        ads = network.get();
        ts::Sdks().ads = std::move(network);
        // The ad glue as the start scene leaves it: started, surviving loads. Its object stays
        // inactive, so nothing of its own start-up runs here.
        ts::GameObject& glue = ts::GameObject::create("ADManager");
        glue.setActive(false);
        glue.keepAcrossLoads();
        auto& adManager = glue.addComponent<ADManager>();
        adManager.isSdkInit = true;
        // Assigned by hand to a static pointer, so each new fixture replaces the object left by
        // the test before it. requestedVideo() reads through this pointer.
        ADManager::Instance = &adManager;
        for (int i = 0; i < 200; ++i) levelAssets.push_back(std::make_unique<EX_Level>());
        // Models under the catalogue's paths: an empty object named after the path.
        auto named = [this](const std::string& path) {
            // The factory keeps its own copy of the path. It runs when the prefab is instantiated,
            // long after the string passed to `named` is gone, so a reference would dangle.
            ts::Assets().add(path, ts::Prefab(path, [path](ts::Transform* parent) -> ts::GameObject& {
                                 return ts::GameObject::create(path, parent);
                             }));
        };
        // Two models for each id: ch_lady gives "Shop/SkinPacks/ch_lady" for the character and
        // "Shop/ShowRoom/ch_lady_dummy" for the showroom.
        for (const char* id : kSkins) {
            named(std::string("Shop/SkinPacks/") + id);
            named(std::string("Shop/ShowRoom/") + id + "_dummy");
        }
        for (const char* id : kLooks) {
            named(std::string("Shop/CurrencyPacks/") + id);
            named(std::string("Shop/ShowRoom/") + id + "_dummy");
        }
        ts::Scenes().registerScene(0, "Start", [] {});
        // Registered here, run on each load of the scene, so a reload builds fresh objects. The
        // callback holds `this`, so the scene must not be loaded once the fixture is gone.
        ts::Scenes().registerScene(1, "Game", [this] { build(); });
    }

    // Loads the game scene with `level` levels won and runs frames until UI input is back
    // on (dressing the character at start switches it off for 0.4 s).
    void load(int level = 0) {
        // The qualified name is needed because this load() hides the base one; without it the call
        // would recurse for ever.
        EngineTest::load(level);
        // Stops at the first frame with input on. The limit of 40 frames is about 0.67 s, enough
        // for the 0.4 s lock (24 frames). If input is still off after that, the loop ends without
        // an error, and inputOn() tells the test so.
        for (int i = 0; i < 40 && !inputOn(); ++i) frame();
    }

    // Throws on an unknown name, so a mistyped name fails the test with that name in the message
    // instead of dereferencing null.
    static ts::GameObject& object(const std::string& name) {
        ts::GameObject* go = ts::Scenes().findByName(name);
        if (!go) throw std::runtime_error("no object " + name);
        return *go;
    }
    // Asks for activity in the hierarchy, so a child of a hidden panel counts as not shown even
    // when its own flag is on.
    static bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // Like the other manager accessors below, this dereferences Instance() unchecked, so call it
    // only after load() has built the scene.
    static EX_UIManager& ui() { return *EX_UIManager::Instance(); }
    static ShopManager& shop() { return *ShopManager::Instance(); }
    // The reason of the last rewarded request that reached the ad glue.
    static ADManager::Buttons requestedVideo() { return ADManager::Instance->currentButton; }
    static CurrencyManager& wallet() { return *CurrencyManager::Instance(); }
    static EX_GameManager& game() { return *EX_GameManager::Instance(); }
    // build() makes two coin labels, so `i` is 0 or 1; at() throws for anything else.
    static std::string coinLabel(int i = 0) { return wallet().coinText.at(i)->text; }
    static bool inputOn() { return object("EventSystem").getComponent<ts::UiInputDispatcher>()->enabled(); }
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (auto& e : ts::Sdks().analytics.take())
            if (e.kind == "custom") out.push_back(e.name);
        return out;
    }
    // Each comparison adds 1 for a match and 0 otherwise, so other kinds of haptic do not affect
    // the count.
    int haptics(ts::HapticKind kind) {
        int n = 0;
        for (ts::HapticKind k : ts::Sdks().haptics.take()) n += k == kind;
        return n;
    }

private:
    static ts::Ref<ts::GameObject> hidden(const std::string& name, ts::Transform* parent) {
        return &make(name, parent, false);
    }
    // A shop button with its face, pictures, labels and the four marks.
    static ButtonData& shopButton(const std::string& name, ts::Transform* root) {
        // The face is an Image on the button object itself, while the icon and falseImage are
        // Images on children, so each can change without the others. All four marks start hidden:
        // one that a test finds shown was switched on after the button was built.
        ts::GameObject& b = make(name, root);
        b.addComponent<ts::Image>();
        auto& data = b.addComponent<ButtonData>();
        data.name = &make("name", &b.transform()).addComponent<ts::TextLabel>();
        data.icon = &make("icon", &b.transform()).addComponent<ts::Image>();
        data.falseImage = &make("falseImage", &b.transform()).addComponent<ts::Image>();
        data.lockedLevelText = &make("lockedLevelText", &b.transform()).addComponent<ts::TextLabel>();
        data.lockedInd = hidden("lockedInd", &b.transform());
        data.rewardedInd = hidden("rewardedInd", &b.transform());
        data.useInd = hidden("useInd", &b.transform());
        data.selectedInd = hidden("selectedInd", &b.transform());
        return data;
    }

    void build() {
        ts::GameObject::create("DPManager").addComponent<DPManager>();
        ts::GameObject::create("EX_TimeManager").addComponent<EX_TimeManager>();
        auto& levels = ts::GameObject::create("EX_LevelManager").addComponent<EX_LevelManager>();
        // Takes the first levelCount assets of the pool, so a test can shorten or lengthen the
        // game without creating levels.
        for (int i = 0; i < levelCount; ++i) levels.levels.push_back(levelAssets[i].get());
        wireRunHooks(ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>());
        ts::GameObject::create("Main Camera").setTag("MainCamera");

        auto& catalogue = ts::GameObject::create("DataManager").addComponent<DataManager>();
        // Records are shared pointers because the catalogue's ordered lists hand out the same
        // records, and a status set through a list has to reach the catalogue entry.
        for (const char* id : kSkins) {
            auto s = std::make_shared<SkinsData>();
            s->ID = id;
            s->Name = std::string("Name of ") + id;
            s->icon = std::string("icon/") + id;
            catalogue.SkinsDatas.push_back(s);
        }
        for (const char* id : kLooks) {
            auto c = std::make_shared<CurrencyData>();
            c->ID = id;
            c->Name = std::string("Name of ") + id;
            catalogue.CurrencyDatas.push_back(c);
        }
        catalogue.StandardCurrencyID = standardLook;

        ts::GameObject& canvas = make("Canvas", nullptr);
        ts::Transform* root = &canvas.transform();
        // inputOn() looks this object up by its name, and the shop gets the same object below, so
        // both refer to one dispatcher.
        ts::GameObject& events = make("EventSystem", nullptr);
        events.addComponent<ts::UiInputDispatcher>();

        auto& wallet = ts::GameObject::create("CurrencyManager").addComponent<CurrencyManager>();
        for (int i = 0; i < 2; ++i)
            wallet.coinText.push_back(&make("coinText" + std::to_string(i), root).addComponent<ts::TextLabel>());

        auto& shop = ts::GameObject::create("ShopManager").addComponent<ShopManager>();
        shop.EventSystem = &events;
        shop.ShopDummyPosition = &make("ShopDummyPosition", nullptr).transform();
        shop.shopCamPos = &make("shopCamPos", nullptr).transform();
        // The two faces have different names, so a test can tell a selected button from a default
        // one by its image name alone.
        shop.selectedButtonImage = "face/selected";
        shop.defaultButtonImage = "face/default";
        shop.FactoryButton = &make("FactoryButton", root);
        for (const char* id : kSkins) shop.skinButtons.push_back(&shopButton(std::string("skin:") + id, root));
        // Buttons follow the money page under the default order, not kLooks, which runs abc, gem,
        // cash.
        for (const char* id : {"cash", "gem", "abc"})
            shop.currencyButtons.push_back(&shopButton(std::string("currency:") + id, root));

        auto& ui = ts::GameObject::create("EX_UIManager").addComponent<EX_UIManager>();
        ui.playUi = &make("playUi", root);
        // The pre-run controls hang under playUi, so hiding that one object hides them all.
        ui.playButton = &make("playButton", &ui.playUi->transform());
        ui.levelTxts.push_back(&make("levelTxts0", &ui.playUi->transform()).addComponent<ts::TextLabel>());
        ui.switchHapticsButton = &make("switchHapticsButton", &ui.playUi->transform());
        ui.hapticActiveSprite = hidden("hapticActiveSprite", &ui.switchHapticsButton->transform());
        ui.hapticDeactiveSprite = hidden("hapticDeactiveSprite", &ui.switchHapticsButton->transform());
        ui.progressionSlider = &make("progressionSlider", &ui.playUi->transform()).addComponent<ts::Slider>();
        ui.confetti = hidden("confetti", root);
        ui.gameOverPanel = hidden("gameOverPanel", root);
        ui.revivePanel = hidden("revivePanel", root);
        // The bar itself is active, but its parent starts hidden, so it appears together with the
        // revive panel.
        ts::GameObject& bar = make("fillbar", &ui.revivePanel->transform());
        bar.addComponent<ts::Image>().fillMethod = ts::FillMethod::Horizontal;
        ui.fillbar = bar.getComponent<ts::Image>();

        ts::GameObject& panel = make("levelCompletePanel", root, false);
        ui.levelCompletePanel = &panel;
        ts::Transform* p = &panel.transform();
        for (int i = 0; i < 3; ++i) {
            ts::GameObject& star = make("stars" + std::to_string(i), p, false);
            star.addComponent<ts::Image>();
            // Stars start at twice the normal size, so one that later reads 1 has been rescaled
            // since the build.
            star.transform().setLocalScale(glm::vec3(2.0f));
            ui.stars.push_back(&star);
            ui.starParticles.push_back(hidden("starParticles" + std::to_string(i), p));
        }
        ui.newSkinFill = hidden("newSkinFill", p);
        for (const char* id : kSkins) {
            // Each view carries the skin's id in FillData::ID as well as in its name, so it can be
            // matched by id rather than by position. Every view starts hidden, inside a parent
            // that is hidden too.
            ts::GameObject& view = make(std::string("fillDatas:") + id, &ui.newSkinFill->transform(), false);
            auto& fill = view.addComponent<FillData>();
            fill.ID = id;
            fill.fillImage = &make("fillImage", &view.transform()).addComponent<ts::Image>();
            ui.fillDatas.push_back(&fill);
        }
        ui.newSkinClaim = hidden("newSkinClaim", p);
        ui.newSkinClaimButton = &make("newSkinClaimButton", &ui.newSkinClaim->transform());
        // These offer controls are hidden one by one inside a hidden panel, so showing
        // levelCompletePanel alone reveals none of them.
        ui.newSkinClaimNoThanks = hidden("newSkinClaimNoThanks", p);
        ui.claimedIndicator = hidden("claimedIndicator", p);
        ui.availableIndicator = hidden("availableIndicator", p);
        ui.nextLevelButton = hidden("nextLevelButton", p);
        // Sits under nextLevelButton, so the tripled amount is visible only while that button is.
        ui.claim3xtext = &make("claim3xtext", &ui.nextLevelButton->transform()).addComponent<ts::TextLabel>();
        ui.CoinNoThanksButton = hidden("CoinNoThanksButton", p);

        ts::GameObject& effect = make("CoinParticle", root, false);
        auto& fly = effect.addComponent<CoinParticleController>();
        fly.coinOriginal = &make("coinOriginal", &effect.transform());
        fly.uiCoinImage = &make("uiCoinImage", &effect.transform());
        // Moved away from the parent's origin, so the target has a position of its own that a test
        // can recognise.
        fly.uiCoinImage->transform().setLocalPosition({400.0f, 800.0f, 0.0f});
        fly.spawnAmount = 5;
        ui.CoinParticle = &effect;
    }
};

}  // namespace screentest
