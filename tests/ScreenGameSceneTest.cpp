// The real game scene's interface: what the scene builder wires, and the player's
// paths through it by tapping the named controls.
#include <gtest/gtest.h>

#include <set>

#include "TestEngine.h"
#include "core/ChildSlots.h"
#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "platform/PointerInput.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/PortraitRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "scenes/ShopContent.h"
#include "scenes/UiShopModels.h"
#include "screens/DataManager.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "world/CoinParticleController.h"

namespace {

// Gives each test its own engine with scene 1 loaded directly and one frame already run. The
// helpers search by name at every call, so they keep working after a test reloads the scene; a
// pointer kept from before the reload does not.
struct GameSceneUi : ::testing::Test {
    TestEngine engine;
    GameSceneUi() {
        // Set before the scenes are registered and loaded. The macro is a string literal, so it
        // joins "/content" at compile time.
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameScenes(engine);
        ts::Scenes().loadSceneNow(1);
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    void run(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 3.1 s gives 186 frames even
        // if the float product falls just below 186, where plain truncation would lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) frame();
    }
    static ts::GameObject* find(const std::string& name) { return ts::Scenes().findByName(name); }
    // A name that finds nothing counts as not shown, so EXPECT_FALSE(shown(...)) holds for a
    // missing object as well as for a hidden one.
    static bool shown(const std::string& name) { return find(name) && find(name)->activeInHierarchy(); }
    // Calls the button's click() with no pointer position, so what lies over the control plays no
    // part. The ASSERTs return from tap alone: on a missing or hidden control the failure is
    // recorded and the calling test goes on. The named object must carry a Button.
    static void tap(const std::string& name) {
        ts::GameObject* go = find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name;
        go->getComponent<ts::Button>()->click();
    }
};

// True when the list has entries and every one points to a live object.
template <class T>
bool allSet(const std::vector<ts::Ref<T>>& list) {
    // A list the builder forgot to fill has no bad entry to find, so without this line it would
    // pass as wired.
    if (list.empty()) return false;
    for (const auto& r : list)
        if (!r) return false;
    return true;
}

}  // namespace

TEST_F(GameSceneUi, EveryScreenFieldIsWiredToAnObjectOfItsName) {
    EX_UIManager& ui = *EX_UIManager::Instance();
    // The strings are names of scene objects, which are not always the field's name:
    // CoinNoThanksButton holds "GetCoinNoThanksButton" and switchHapticsButton holds
    // "HapticButton". The spelling "Cliam" has to match the scene as it stands.
    const std::pair<const char*, ts::Ref<ts::GameObject>> fields[] = {
        {"revivePanel", ui.revivePanel}, {"gameOverPanel", ui.gameOverPanel},
        {"levelCompletePanel", ui.levelCompletePanel}, {"playButton", ui.playButton},
        {"confetti", ui.confetti}, {"nextLevelButton", ui.nextLevelButton}, {"playUi", ui.playUi},
        {"GetCoinNoThanksButton", ui.CoinNoThanksButton}, {"CoinParticle", ui.CoinParticle},
        {"newSkinFill", ui.newSkinFill}, {"newSkinClaim", ui.newSkinClaim},
        {"NewSkinCliamNoThanksButton", ui.newSkinClaimNoThanks}, {"NewSkinClaimRwButton", ui.newSkinClaimButton},
        {"claimedIndicator", ui.claimedIndicator}, {"availableIndicator", ui.availableIndicator},
        {"HapticButton", ui.switchHapticsButton}, {"hapticActiveSprite", ui.hapticActiveSprite},
        {"hapticDeactiveSprite", ui.hapticDeactiveSprite}};
    for (const auto& [name, ref] : fields) {
        // Must stop the test here, because the next line dereferences the reference.
        ASSERT_TRUE(ref) << name;
        EXPECT_EQ(ref->name(), name);
    }
    EXPECT_TRUE(ui.fillbar);
    EXPECT_TRUE(ui.claim3xtext);
    EXPECT_EQ(ui.stars.size(), 3u);
    EXPECT_TRUE(allSet(ui.stars));
    EXPECT_TRUE(allSet(ui.starParticles));
    EXPECT_TRUE(allSet(ui.levelTxts));
    // One bar for each skin, the same six that the shop's skin buttons and the shop content are
    // held to.
    EXPECT_EQ(ui.fillDatas.size(), 6u);
    EXPECT_TRUE(allSet(ui.fillDatas));

    ShopManager& shop = *ShopManager::Instance();
    EXPECT_TRUE(shop.EventSystem && shop.shopCamPos && shop.ShopDummyPosition && shop.FactoryButton);
    EXPECT_TRUE(allSet(shop.shopActivateObjects0) && allSet(shop.shopDeactivateObjects0));
    EXPECT_TRUE(allSet(shop.shopActivateObjects1) && allSet(shop.shopDeactivateObjects1));
    EXPECT_EQ(shop.skinButtons.size(), 6u);
    EXPECT_TRUE(allSet(shop.skinButtons));
    EXPECT_EQ(shop.currencyButtons.size(), 3u);
    EXPECT_TRUE(allSet(shop.currencyButtons));

    EXPECT_TRUE(allSet(CurrencyManager::Instance()->coinText));
    auto* fly = find("CoinParticle")->getComponent<CoinParticleController>();
    EXPECT_TRUE(fly->coinOriginal && fly->uiCoinImage);
    EXPECT_GT(fly->spawnAmount, 0);
}

// Measures each button under Canvas in canvas units, with 120 by 120 as the least size, then looks
// up by name the controls that other tests and the player's paths depend on.
TEST_F(GameSceneUi, EveryControlIsAFingertipTargetAndCarriesItsOperationsName) {
    size_t buttons = 0;
    std::vector<ts::Button*> all;
    find("Canvas")->getComponentsInChildren(all);
    for (ts::Button* b : all) {
        const auto r = b->gameObject().getComponent<ts::UiRect>()->canvasRect();
        EXPECT_GE(r.w, 120.0f) << b->gameObject().name();
        EXPECT_GE(r.h, 120.0f) << b->gameObject().name();
        ++buttons;
    }
    // Keeps the size loop honest: with few or no buttons found, it would pass without having
    // measured anything.
    EXPECT_GT(buttons, 25u);
    for (const char* control : {"FirstTap", "OpenShop", "StackButton", "IncomeButton", "OpenFactory", "ReplayButton",
                                "HomeButton", "ReviveButton", "SkipButton", "GetCoinButtonAD", "GetCoinNoThanksButton",
                                "NewSkinClaimRwButton", "NewSkinCliamNoThanksButton", "CloseShop",
                                "PreviousLevelButtonForLevelDesign", "NextLevelButtonForLevelDesign", "IncClickbaitAB",
                                "FinishAnimAB", "skin:ch_banker", "skin:ch_santa"})
        EXPECT_NE(find(control), nullptr) << control;
}

// Turns each skin into 12 numbers, the red, green and blue of four colours, and collects them in a
// set. Two skins with the same 12 values would fall together and leave five entries; one differing
// channel is enough to keep them apart.
TEST_F(GameSceneUi, SixSkinsEachWithATrackModelAndAShowroomModelThatLookDifferent) {
    const ShopContent& content = shopContent();
    ASSERT_EQ(content.skins().size(), 6u);
    std::set<std::vector<float>> looks;
    for (const ShopEntry& skin : content.skins()) {
        // For ch_banker these are "Shop/SkinPacks/ch_banker" and "Shop/ShowRoom/ch_banker_dummy".
        // The "_dummy" name is also how the shop test finds the model on show.
        ASSERT_NE(ts::Assets().load("Shop/SkinPacks/" + skin.id), nullptr) << skin.id;
        ASSERT_NE(ts::Assets().load("Shop/ShowRoom/" + skin.id + "_dummy"), nullptr) << skin.id;
        EXPECT_FALSE(skin.name.empty());
        EXPECT_NE(ts::PortraitRegistry::find(shopIcon(skin)), nullptr) << "its icon is a portrait of its model";
        EXPECT_GE(skin.parts.size(), 5u) << skin.id;  // hats, hair, accessories
        std::vector<float> look;
        for (const glm::vec4& c : {skin.colors.skin, skin.colors.top, skin.colors.bottom, skin.colors.hair})
            look.insert(look.end(), {c.r, c.g, c.b});
        looks.insert(look);
    }
    EXPECT_EQ(looks.size(), 6u);
    EXPECT_EQ(content.currencies().size(), 3u);
}

// Starts with nothing stored, so the worn skin is ch_banker and its showroom model stands there as
// the shop opens.
TEST_F(GameSceneUi, ShopOpensOntoTheWornSkinPreviewsATapAndCloses) {
    tap("OpenShop");
    EXPECT_TRUE(shown("shopScreen"));
    EXPECT_FALSE(shown("playButton"));
    EXPECT_NE(find("ch_banker_dummy"), nullptr);
    EXPECT_TRUE(find("skin:ch_banker")->getComponent<ButtonData>()->selectedInd->activeSelf());
    EXPECT_EQ(find("currency:gem")->getComponent<ButtonData>()->name->text, "JEWELS");
    tap("ShowCurrencyPage");
    EXPECT_TRUE(shown("currency:abc"));
    // tap insists on a visible control, so the skin page has to be back before ch_santa can be
    // tapped.
    tap("ShowSkinPage");
    tap("skin:ch_santa");
    // The swap is judged a frame after the tap, when the old model must be gone and exactly the
    // tapped one stands in its place.
    frame();
    EXPECT_EQ(find("ch_banker_dummy"), nullptr);
    EXPECT_NE(find("ch_santa_dummy"), nullptr);
    tap("CloseShop");
    frame();
    EXPECT_EQ(find("ch_santa_dummy"), nullptr);
    // Dressed at start and again on closing: one skin on the runner.
    EXPECT_EQ(find("characterSkinParent")->transform().childCount(), 1u);
    // The tap on ch_santa was a preview: closing leaves the runner in the skin worn before.
    EXPECT_EQ(find("characterSkinParent")->transform().child(0).gameObject().name(), "ch_banker");
    EXPECT_FALSE(shown("shopScreen"));
    EXPECT_TRUE(shown("playButton"));
}

TEST_F(GameSceneUi, WinningLevelOneAndTakingThePlainRewardReachesLevelTwoWithTheNewBalance) {
    EXPECT_EQ(EX_UIManager::Instance()->levelTxts[0]->text, "LEVEL 1");
    tap("FirstTap");
    EXPECT_FALSE(shown("playButton"));
    // The fraction shows that the score is cut to whole coins before tripling: 42.5 becomes 42 and
    // the claim reads 126, where tripling first would give 127.
    EX_GameManager::Instance()->handScore = 42.5f;
    EX_GameManager::Instance()->Win();
    run(3.1f);  // 1 s of skin progress, then the plain claim after 2 s
    EXPECT_EQ(find("claim3xtext")->getComponent<ts::TextLabel>()->text, "126");
    EXPECT_EQ(find("plainClaimText")->getComponent<ts::TextLabel>()->text, "42")
        << "the plain claim names what it pays";
    tap("GetCoinNoThanksButton");
    // The panel hides the play screen, but the wallet is up, over it, for the coins to land in,
    // and its count goes up as they do.
    run(1.7f);
    EXPECT_TRUE(shown("coinCounter"));
    EXPECT_FALSE(shown("playUi"));
    EXPECT_TRUE(find("walletUi")->getComponent<ts::UiRect>()->onTop);
    // Caught in mid-count: the label has left 0 but not reached 42, which proves that it climbs
    // rather than jumps.
    const int counted = std::stoi(CurrencyManager::Instance()->coinText[0]->text);
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 42);
    // 3.6 s after the claim the next level has been loaded, so the managers are fetched again
    // through Instance rather than kept from before.
    run(1.9f);
    // Level numbers count from 0, so 1 here is the level whose label reads "LEVEL 2".
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 1);
    EXPECT_EQ(EX_UIManager::Instance()->levelTxts[0]->text, "LEVEL 2");
    EXPECT_EQ(CurrencyManager::Instance()->coinText[0]->text, "42");
    EXPECT_EQ(ts::Prefs().getInt("Coin", 0), 42);
}

TEST_F(GameSceneUi, BothWaysOutOfTheGameOverPanelSitInItsCardOnEveryPortraitScreen) {
    EX_UIManager::Instance()->ShowGameOverPanel();
    ASSERT_TRUE(shown("gameOverPanel"));
    // The card is taken as the panel's first child, so the scene builder must keep it in that
    // place.
    const ts::UiRect* card = find("gameOverPanel")->transform().child(0).gameObject().getComponent<ts::UiRect>();
    // Three shapes of portrait screen: 9:16, the much taller 9:19.5 and the squat 3:4.
    for (const glm::ivec2 screen : {glm::ivec2(720, 1280), glm::ivec2(1080, 2340), glm::ivec2(1536, 2048)}) {
        // No frame runs between this and the reads below, so canvasRect has to answer for the new
        // size at once. The card is measured again for each screen because it may move as well.
        ts::Input().setScreenSize(screen.x, screen.y);
        const auto c = card->canvasRect();
        for (const char* control : {"ReplayButton", "HomeButton"}) {
            const auto r = find(control)->getComponent<ts::UiRect>()->canvasRect();
            // All four edges are compared; a control that just touches the card's edge still
            // counts as inside.
            EXPECT_TRUE(r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h)
                << control << " on " << screen.x << "x" << screen.y;
        }
    }
}

// Sets pressed by hand, because the hold is timed over frames and a click() has no length. The
// limit lies somewhere between the 0.5 s that must do nothing and the 1.6 s that must open the
// menu.
TEST_F(GameSceneUi, DeveloperMenuOpensOnlyAfterALongPressOnTheLevelLabel) {
    auto* label = find("levelTxts0")->getComponent<ts::Button>();
    label->pressed = true;
    run(0.5f);
    label->pressed = false;
    // This frame lets the release be noticed, so the short hold and the next one are not taken for
    // a single press.
    frame();
    EXPECT_FALSE(shown("developerMenu"));
    label->pressed = true;
    run(1.6f);
    EXPECT_TRUE(shown("developerMenu"));
    label->pressed = false;
    tap("CloseDeveloperMenu");
    EXPECT_FALSE(shown("developerMenu"));
}

// IncClickbaitAB cycles 0, 1, 2 and back to 0, and the stray values -1 and 7 also lead to 0.
// FinishAnimAB has two variants, and a stray 2 leads to 1 just as 0 does.
TEST_F(GameSceneUi, TheDeveloperMenuSwitchesStepThroughEveryVariantAndStoreNoOtherValue) {
    const struct {
        const char* control;
        const char* key;
        int stored, next;
    } cases[] = {{"IncClickbaitAB", "IncrementalRewardedAB", 0, 1}, {"IncClickbaitAB", "IncrementalRewardedAB", 1, 2},
                 {"IncClickbaitAB", "IncrementalRewardedAB", 2, 0}, {"IncClickbaitAB", "IncrementalRewardedAB", -1, 0},
                 {"IncClickbaitAB", "IncrementalRewardedAB", 7, 0}, {"FinishAnimAB", "FinishAnimationAB", 0, 1},
                 {"FinishAnimAB", "FinishAnimationAB", 1, 0},       {"FinishAnimAB", "FinishAnimationAB", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        ts::Prefs().setInt(c.key, c.stored);
        // Loaded after the value is stored, so that the scene starts with this case's variant.
        ts::Scenes().loadSceneNow(1);
        frame();
        // Opened directly instead of by a long press, since tap needs the control to be visible.
        find("developerMenu")->setActive(true);
        tap(c.control);
        frame();
        // The default -99 is no variant and no stored case, so a key that was wiped and not
        // written again cannot pass.
        EXPECT_EQ(ts::Prefs().getInt(c.key, -99), c.next);
    }
}

namespace {
// One row: the stored variant and level, and what closing the shop must then leave behind.
struct ShopVariant {
    int variant;  // "FactoryButtonAB"
    int won;      // currentLevelNumber; the factory is introduced from the third level on
    const char* closesOnto;  // the camera's view after closing: "playPos" or "facPos"
    bool factoryButtonAfter;
};
struct ShopClosing : GameSceneUi, ::testing::WithParamInterface<ShopVariant> {};
}  // namespace

// Each variant is tried on both sides of the factory's introduction. Before it, the two behave
// alike; after it, variant 0 moves the view to the factory, while variant 1 keeps the play view
// and shows the button.
INSTANTIATE_TEST_SUITE_P(FactoryButtonAB, ShopClosing,
                         ::testing::Values(ShopVariant{0, 1, "playPos", false}, ShopVariant{0, 2, "facPos", false},
                                           ShopVariant{1, 1, "playPos", false}, ShopVariant{1, 2, "playPos", true}));

TEST_P(ShopClosing, ClosingReturnsTheRigAndPicksTheViewAndTheFactoryButtonByVariant) {
    const ShopVariant c = GetParam();
    // The fixture has already loaded the scene with an empty store, so the values are written
    // first and the scene is loaded again to read them.
    ts::Prefs().setInt("FactoryButtonAB", c.variant);
    ts::Prefs().setInt("level", c.won);
    ts::Scenes().loadSceneNow(1);
    run(0.5f);
    ts::Transform& rig = find("CameraRig")->transform();
    // Copied by value, because rig refers to the live transform that the shop is about to move.
    const glm::vec3 before = rig.position();
    tap("OpenShop");
    // Compared with no frame in between: the rig jumps to the shop during the tap itself.
    EXPECT_EQ(rig.position(), find("shopCamPos")->transform().position());
    EXPECT_FALSE(shown("OpenFactory"));
    run(1.0f);
    tap("CloseShop");
    run(0.1f);
    EXPECT_EQ(rig.position(), before);
    const ts::Transform& cam = find("Main Camera")->transform();
    // Exact equality, so the camera has to be in place, not still on its way, 0.1 s after closing.
    EXPECT_EQ(cam.localPosition(), find(c.closesOnto)->transform().localPosition());
    // Reads the button's own flag, which does not depend on whether its parents are active.
    EXPECT_EQ(find("OpenFactory")->activeSelf(), c.factoryButtonAfter);
}

// Follows one coin frame by frame and keeps its closest approach to the icon, since by the time
// the flight is over the coin is back where it began.
TEST_F(GameSceneUi, FlyingCoinsOnTheCanvasEndOnTheCounterIconAndStarsGrowToTheirSize) {
    const auto centre = [](const std::string& name) {
        return find(name)->getComponent<ts::UiRect>()->canvasRect().center();
    };
    const glm::vec2 icon = centre("coinIcon");
    const float start = glm::distance(centre("coinOriginal"), icon);
    find("CoinParticle")->setActive(true);
    float nearest = 1e9f;
    // Ends when the effect hides itself; 120 frames, or 2 s, is the cap that keeps a flight
    // without an end from hanging the test.
    for (int i = 0; i < 120 && shown("CoinParticle"); ++i) {
        frame();
        nearest = std::min(nearest, glm::distance(centre("coinOriginal"), icon));
    }
    EXPECT_FALSE(shown("CoinParticle"));
    // If the flight starts 500 units away, some frame must show the coin within 60 units of the
    // icon.
    EXPECT_LT(nearest, 0.12f * start);  // the in-quart flight's last frame is still a little short
    // Back at the centre of its parent, ready for the next flight.
    EXPECT_EQ(centre("coinOriginal"), find("CoinParticle")->getComponent<ts::UiRect>()->canvasRect().center());

    EX_GameManager::Instance()->Win();
    run(0.35f);
    EXPECT_LT(find("stars0")->getComponent<ts::UiRect>()->sizeDelta.x, 150.0f);  // still growing
    run(1.0f);
    // Checks the last star to appear, which has to reach its full 220 units within 1.35 s of the
    // win.
    EXPECT_EQ(find("stars2")->getComponent<ts::UiRect>()->sizeDelta, glm::vec2(220.0f));
}

// The rules reach these children by place: the scene must build them there.
TEST_F(GameSceneUi, EveryNamedSlotHoldsTheChildItsRuleMeans) {
    struct Case {
        const char* object;
        ChildSlot slot;
        const char* child;
    };
    const Case cases[] = {
        {"Player", ChildSlots::HandMoney, "handMoney"},
        {"FinishAtm", ChildSlots::AtmDropPoint, "dropPoint"},
        {"atmGlow", ChildSlots::AtmSparks, "atmSparks"},
        {"finishMultiplyMoneyIndicator", ChildSlots::Label, "finishMultiplyMoneyIndicatorText"},
    };
    for (const Case& c : cases) {
        ts::GameObject* go = find(c.object);
        ASSERT_NE(go, nullptr) << c.object;
        // slotIn goes by the child's place, so a child inserted ahead of it in the scene builder
        // shows up below as a wrong name.
        const ts::Transform* child = slotIn(go->transform(), c.slot);
        ASSERT_NE(child, nullptr) << c.object;
        EXPECT_EQ(child->gameObject().name(), c.child) << c.object;
    }
    // The right name is not enough for this slot: the child must also carry the TextLabel that the
    // text is written to.
    EXPECT_NE(slotComponent<ts::TextLabel>(find("finishMultiplyMoneyIndicator")->transform(), ChildSlots::Label),
              nullptr);
}
