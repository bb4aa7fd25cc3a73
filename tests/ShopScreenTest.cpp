/*
 * Works the shop through its own calls and compares what the buttons show with what is stored. A
 * typical test stores some statuses, calls load with the number of levels won, opens the shop,
 * clicks a button and reads marks, stored numbers and showroom. Skins and money looks share one
 * scale: 0 is locked, 1 can be claimed by a video, 2 is owned and 3 is selected. The helpers look
 * buttons up in the scene, so load has to come first. No video plays: the test itself reports the
 * result with RewardedSuccess or RewardedFail.
 */
#include "ScreenScene.h"
#include "platform/PreferenceStore.h"
#include "platform/services/Services.h"

using screentest::ScreenScene;
using screentest::kSkins;

namespace {
struct Shop : ScreenScene {
    ButtonData& button(const std::string& id) { return *object("skin:" + id).getComponent<ButtonData>(); }
    ButtonData& look(const std::string& id) { return *object("currency:" + id).getComponent<ButtonData>(); }
    std::string mark(const std::string& id) { return markOf(button(id)); }
    std::string lookMark(const std::string& id) { return markOf(look(id)); }
    // Which of the four marks is up: "locked", "rewarded", "use", "selected", or "" for none.
    static std::string markOf(ButtonData& b) {
        // The marks are joined, not returned at the first hit, so two shown at once give a text
        // such as "useselected", which equals no expected mark.
        std::string m;
        if (b.lockedInd->activeSelf()) m += "locked";
        if (b.rewardedInd->activeSelf()) m += "rewarded";
        if (b.useInd->activeSelf()) m += "use";
        if (b.selectedInd->activeSelf()) m += "selected";
        return m;
    }
    std::string face(const std::string& id) { return object("skin:" + id).getComponent<ts::Image>()->sprite; }
    std::string lookFace(const std::string& id) { return object("currency:" + id).getComponent<ts::Image>()->sprite; }
    // The stored statuses of the money page, in its order: cash, gem, abc.
    std::vector<int> storedLooks() {
        std::vector<int> out;
        // -1 means that nothing was ever stored, which keeps a missing key apart from a stored 0.
        for (const char* id : {"cash", "gem", "abc"}) out.push_back(ts::Prefs().getInt(id, -1));
        return out;
    }
    // The look the run's bills are made of now.
    static std::string worn() { return game().cashHolderPrefab ? game().cashHolderPrefab->name() : "the level's own"; }
    bool previewing(const std::string& path) {
        ts::GameObject* go = ts::Scenes().findByName(path);
        // An object marked for destruction may still be found by name, so it counts as gone
        // already.
        return go && !go->pendingDestroy();
    }
    // Goes through the whole list of skins instead of stopping at the first preview, so an old one
    // left standing beside the new one would show up.
    std::vector<std::string> showroom() {
        std::vector<std::string> names;
        for (const char* id : kSkins) {
            ts::GameObject* go = ts::Scenes().findByName(std::string("Shop/ShowRoom/") + id + "_dummy");
            if (go && !go->pendingDestroy()) names.push_back(id);
        }
        return names;
    }
    std::vector<int> storedStatuses() {
        std::vector<int> out;
        for (const char* id : kSkins) out.push_back(ts::Prefs().getInt(id, -1));
        return out;
    }
};
}  // namespace

TEST_F(Shop, FirstLaunchSelectsTheFirstSkinAndLocksTheOthers) {
    load();
    // With nothing stored, load itself writes the statuses: 3 for the first skin of the order, 0
    // for the others.
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_banker");
    shop().OpenShop();
    EXPECT_EQ(mark("ch_banker"), "selected");
    EXPECT_EQ(face("ch_banker"), "face/selected");
    EXPECT_EQ(mark("ch_vampire"), "locked");
    EXPECT_EQ(face("ch_vampire"), "face/default");
    EXPECT_EQ(button("ch_lady").lockedLevelText->text, "LEVEL 8");
    EXPECT_EQ(button("ch_lady").name->text, "Name of ch_lady");
    EXPECT_EQ(button("ch_lady").icon->sprite, "icon/ch_lady");
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_banker"});
    EXPECT_EQ(events().back(), "shop_open_button");
}

TEST_F(Shop, AfterFourLevelsWonTheSecondSkinShowsTheRewardedMark) {
    load(3);
    // Three levels won are one short for ch_vampire. The fourth raises it from 0 to 1, and load
    // stores that before the shop is opened.
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 0);
    load(4);
    EXPECT_EQ(ts::Prefs().getInt("ch_vampire", -1), 1);
    shop().OpenShop();
    EXPECT_EQ(mark("ch_vampire"), "rewarded");
    EXPECT_EQ(mark("ch_lady"), "locked");
}

// Neither status gives a tap anything to change: a locked skin cannot be claimed yet and the
// selected one is already worn. So no status moves, no video is asked for and input stays on.
TEST_F(Shop, TappingALockedOrTheSelectedSkinOnlySwapsThePreview) {
    load();
    shop().OpenShop();
    shop().SkinButtonClick(button("ch_santa"));
    // The swap is checked after a frame, which gives the old preview time to go.
    frame();
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_santa"});
    shop().SkinButtonClick(button("ch_banker"));
    frame();
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_banker"});
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(inputOn());
}

TEST_F(Shop, TappingAnOwnedSkinSelectsItAtOnceAndTheWornOneBecomesOwned) {
    ts::Prefs().setInt("ch_banker", 3);
    // Stored as owned although no level is won and her button asks for level 8: the level rule
    // does not take back a stored 2.
    ts::Prefs().setInt("ch_lady", 2);
    load();
    shop().OpenShop();
    EXPECT_EQ(mark("ch_lady"), "use");
    shop().SkinButtonClick(button("ch_lady"));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_lady"), "selected");
    EXPECT_EQ(face("ch_lady"), "face/selected");
    EXPECT_EQ(mark("ch_banker"), "use");
    EXPECT_EQ(face("ch_banker"), "face/default");
    EXPECT_EQ(ts::Prefs().getInt("ch_lady", -1), 3);
    EXPECT_EQ(ts::Prefs().getInt("ch_banker", -1), 2);
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_lady");
    frame();
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_lady"});
    shop().CloseShop();
    frame();
    EXPECT_TRUE(showroom().empty());
}

TEST_F(Shop, FinishedClaimVideoSelectsTheSkinAndSwitchesInputBackOn) {
    load(4);
    shop().OpenShop();
    // Empties the list of events, so that the claim is the first one found below and not the
    // opening of the shop.
    events();
    shop().SkinButtonClick(button("ch_vampire"));
    // Input stays off from the tap until the video's result comes in, so nothing else can be
    // tapped meanwhile.
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(requestedVideo(), ADManager::Buttons::ShopClaim);
    EXPECT_EQ(shop().rewardedButtonID, "ch_vampire");
    EXPECT_EQ(events().front(), "rw_ShopClaim_Tapped");
    shop().RewardedSuccess();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_vampire"), "selected");
    EXPECT_EQ(mark("ch_banker"), "use");
    // The claim goes from 1 straight to 3, and the skin worn until then drops to 2.
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
}

TEST_F(Shop, SkippedOrFailedClaimVideoLeavesTheSkinClaimable) {
    load(4);
    shop().OpenShop();
    shop().SkinButtonClick(button("ch_vampire"));
    shop().RewardedFail();
    // A failed video must release the input as well, or the shop would stay dead to taps. The
    // status stays 1, so the claim can be tried again.
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_vampire"), "rewarded");
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 1, 0, 0, 0, 0}));
}

TEST_F(Shop, LevelCompleteClaimSelectsWithoutRefreshingTheButtons) {
    load(4);
    // Starts with input off, as it is during a video, to show that FillSuccess switches it back
    // on.
    shop().ESOFF();
    shop().FillSuccess("ch_vampire");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    // The statuses are stored, but the button keeps its old marks.
    EXPECT_FALSE(button("ch_vampire").selectedInd->activeSelf());
    load(4);  // the next start leaves the claimed skin selected
    // Four levels won would make the skin claimable, but the stored 3 is not lowered to 1.
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
}

TEST_F(Shop, AnOrderChangeThatLeadsWithANewSkinMakesTwoSelectedAndTheLaterOneIsWorn) {
    ts::Prefs().setString("SkinsOrder", "ch_banker,ch_vampire");
    ts::Prefs().setInt("ch_banker", 0);
    ts::Prefs().setInt("ch_vampire", 3);
    load();
    ts::Prefs().setString("SkinsOrder", "ch_santa,ch_banker,ch_vampire");
    load();
    // ch_santa gets 3 for leading the new order, and ch_vampire keeps its stored 3. With two
    // selected, the later one in the order is worn.
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_santa")->status, 3);
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 3);
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_vampire");

    ts::Prefs().setInt("ch_banker", 2);
    load();
    shop().OpenShop();
    ButtonData& second = *shop().skinButtons[1];  // the buttons follow the new order
    ASSERT_EQ(second.ID, "ch_banker");
    shop().SkinButtonClick(second);
    // Only the worn skin steps down to 2. ch_santa was selected but not worn, so its 3 stays
    // beside the new one.
    EXPECT_EQ(ts::Prefs().getInt("ch_vampire", -1), 2);
    EXPECT_EQ(ts::Prefs().getInt("ch_santa", -1), 3);
    EXPECT_EQ(ts::Prefs().getInt("ch_banker", -1), 3);
}

TEST_F(Shop, StatusOutsideTheKnownValuesStaysAsReadAndShowsNoMark) {
    // 7 lies outside the scale of 0 to 3. Thirty levels won do not overwrite it, and none of the
    // four marks stands for it.
    ts::Prefs().setInt("ch_banker", 3);
    ts::Prefs().setInt("ch_rapper", 7);
    load(30);
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_rapper")->status, 7);
    shop().OpenShop();
    EXPECT_EQ(mark("ch_rapper"), "");
}

TEST_F(Shop, InputLockSwitchesTheDispatcher) {
    load();
    shop().ESOFF();
    EXPECT_FALSE(inputOn());
    shop().ESON();
    EXPECT_TRUE(inputOn());
}

// ---- The money page: currency looks follow the skins' rules.

namespace {
// One row: the levels won, then the statuses and marks expected from them.
struct LookOffer {
    int level;
    std::vector<int> stored;         // cash, gem, abc
    std::vector<std::string> marks;  // the same, on the buttons
};
struct MoneyPage : Shop, ::testing::WithParamInterface<LookOffer> {};
}  // namespace

// "gem" opens at level 1 and "abc" at level 2. With one level won that gives 1 and 0, with two or
// more 1 and 1. Nine levels change nothing further, since only a claim leads beyond 1.
INSTANTIATE_TEST_SUITE_P(ByLevel, MoneyPage,
                         ::testing::Values(LookOffer{0, {3, 0, 0}, {"selected", "locked", "locked"}},
                                           LookOffer{1, {3, 1, 0}, {"selected", "rewarded", "locked"}},
                                           LookOffer{2, {3, 1, 1}, {"selected", "rewarded", "rewarded"}},
                                           LookOffer{9, {3, 1, 1}, {"selected", "rewarded", "rewarded"}}));

TEST_P(MoneyPage, TheStandardLookLeadsSelectedAndTheOrdersLooksOpenAtTheirLevels) {
    const LookOffer c = GetParam();
    load(c.level);
    EXPECT_EQ(storedLooks(), c.stored);
    shop().OpenShop();
    shop().SetCurrencyButtons();
    EXPECT_EQ((std::vector<std::string>{lookMark("cash"), lookMark("gem"), lookMark("abc")}), c.marks);
    EXPECT_EQ(look("gem").lockedLevelText->text, "LEVEL 1");
    EXPECT_EQ(look("abc").lockedLevelText->text, "LEVEL 2");
    EXPECT_EQ(look("abc").name->text, "Name of abc");
    EXPECT_EQ(lookFace("cash"), "face/selected");
    EXPECT_EQ(lookFace("gem"), "face/default");
    // The standard look is selected without a prefab of its own: cashHolderPrefab is null, which
    // worn() reports in these words.
    EXPECT_EQ(worn(), "the level's own") << "the standard look is what the level's bills are";
}

TEST_F(Shop, AClaimedLookIsChosenStoredAndWornAndTheSkinsStayAsTheyWere) {
    load(1);
    shop().OpenShop();
    shop().SetCurrencyButtons();
    // Drops the events logged so far, so that the claims found below come from this click alone.
    ts::Sdks().analytics.take();
    shop().CurrencyButtonClick(look("gem"));
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(requestedVideo(), ADManager::Buttons::ShopClaim);
    std::vector<std::string> claims;
    // The event is the one a skin's claim sends; its data says which entry was claimed.
    for (const auto& e : ts::Sdks().analytics.take())
        if (e.name == "rw_ShopClaim_Tapped") claims.push_back(e.data.value_or(""));
    EXPECT_EQ(claims, std::vector<std::string>{"gem"});
    frame();
    // The preview stands while the video's result is still open, so seeing a look does not depend
    // on owning it.
    EXPECT_TRUE(previewing("Shop/ShowRoom/gem_dummy"));

    shop().RewardedSuccess();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(storedLooks(), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(lookMark("gem"), "selected");
    EXPECT_EQ(lookMark("cash"), "use");
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 0, 0, 0, 0, 0})) << "a look's claim is no skin's";
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_banker");
    // The claim stores the choice at once, but the bills change only when the shop closes.
    shop().CloseShop();
    EXPECT_EQ(worn(), "Shop/CurrencyPacks/gem");

    load(1);  // the next scene start wears it from the start
    EXPECT_EQ(shop().currentCurrencyData->ID, "gem");
    EXPECT_EQ(worn(), "Shop/CurrencyPacks/gem");
    EXPECT_EQ(storedLooks(), (std::vector<int>{2, 3, 0}));
}

TEST_F(Shop, ALooksSkippedVideoLeavesItClaimableAndAnOwnedLookIsChosenAtOnce) {
    // Owned ahead of its level: "abc" opens at 2 and only one level is won.
    ts::Prefs().setInt("abc", 2);
    load(1);
    shop().OpenShop();
    shop().SetCurrencyButtons();
    shop().CurrencyButtonClick(look("gem"));
    shop().RewardedFail();
    EXPECT_TRUE(inputOn());
    // "gem" is still 1 after the failed video, and "cash" never lost its 3.
    EXPECT_EQ(storedLooks(), (std::vector<int>{3, 1, 2}));

    shop().CurrencyButtonClick(look("abc"));
    EXPECT_TRUE(inputOn());
    // An owned look needs no video. The 3 moves from "cash" to "abc", and the claimable "gem" is
    // left alone.
    EXPECT_EQ(storedLooks(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(lookMark("abc"), "selected");
    EXPECT_EQ(lookFace("abc"), "face/selected");
    EXPECT_EQ(lookFace("cash"), "face/default");
    EXPECT_EQ(worn(), "the level's own") << "worn when the shop closes";

    // Back to the standard look: the bills are the level's own kind again.
    shop().CurrencyButtonClick(look("cash"));
    shop().CloseShop();
    EXPECT_EQ(storedLooks(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(worn(), "the level's own");
}

// RewardedSuccess serves both pages and has to find the one whose button asked for the video. The
// looks read 3, 1, 1 simply because four levels open them both.
TEST_F(Shop, ARewardForASkinClaimStillGoesToTheSkins) {
    load(4);
    shop().OpenShop();
    shop().SkinButtonClick(button("ch_vampire"));
    shop().RewardedSuccess();
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(storedLooks(), (std::vector<int>{3, 1, 1}));
}

TEST_F(Shop, WithoutAStandardLookTheOrdersFirstLookIsSelectedAndWornFromTheStart) {
    // Has to be set before load, which builds the shop from it.
    standardLook = "";
    load(0);
    // The first look of the order takes the place of the standard one: it gets 3 without a claim
    // or a level won, and its prefab is worn without the shop being opened.
    EXPECT_EQ(ts::Prefs().getInt("gem", -1), 3);
    EXPECT_EQ(ts::Prefs().getInt("abc", -1), 0);
    EXPECT_FALSE(ts::Prefs().hasKey("cash")) << "a look outside the order is never offered";
    EXPECT_EQ(worn(), "Shop/CurrencyPacks/gem");
}
