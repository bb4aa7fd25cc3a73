#include "ScreenScene.h"

using screentest::ScreenScene;
using screentest::kSkins;

namespace {
struct Shop : ScreenScene {
    ButtonData& button(const std::string& id) { return *object("skin:" + id).getComponent<ButtonData>(); }
    // Which of the four marks is up: "locked", "rewarded", "use", "selected", or "" for none.
    std::string mark(const std::string& id) {
        ButtonData& b = button(id);
        std::string m;
        if (b.lockedInd->activeSelf()) m += "locked";
        if (b.rewardedInd->activeSelf()) m += "rewarded";
        if (b.useInd->activeSelf()) m += "use";
        if (b.selectedInd->activeSelf()) m += "selected";
        return m;
    }
    std::string face(const std::string& id) { return object("skin:" + id).getComponent<ts::Image>()->sprite; }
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
        for (const char* id : kSkins) out.push_back(engine.prefs().getInt(id, -1));
        return out;
    }
};
}  // namespace

TEST_F(Shop, FirstLaunchSelectsTheFirstSkinAndLocksTheOthers) {
    load();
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
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 0);
    load(4);
    EXPECT_EQ(engine.prefs().getInt("ch_vampire", -1), 1);
    shop().OpenShop();
    EXPECT_EQ(mark("ch_vampire"), "rewarded");
    EXPECT_EQ(mark("ch_lady"), "locked");
}

TEST_F(Shop, TappingALockedOrTheSelectedSkinOnlySwapsThePreview) {
    load();
    shop().OpenShop();
    shop().SkinButtonClick(button("ch_santa"));
    frame();
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_santa"});
    shop().SkinButtonClick(button("ch_banker"));
    frame();
    EXPECT_EQ(showroom(), std::vector<std::string>{"ch_banker"});
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(inputOn());
}

TEST_F(Shop, TappingAnOwnedSkinSelectsItAtOnceAndTheWornOneBecomesOwned) {
    engine.prefs().setInt("ch_banker", 3);
    engine.prefs().setInt("ch_lady", 2);
    load();
    shop().OpenShop();
    EXPECT_EQ(mark("ch_lady"), "use");
    shop().SkinButtonClick(button("ch_lady"));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_lady"), "selected");
    EXPECT_EQ(face("ch_lady"), "face/selected");
    EXPECT_EQ(mark("ch_banker"), "use");
    EXPECT_EQ(face("ch_banker"), "face/default");
    EXPECT_EQ(engine.prefs().getInt("ch_lady", -1), 3);
    EXPECT_EQ(engine.prefs().getInt("ch_banker", -1), 2);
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
    events();
    shop().SkinButtonClick(button("ch_vampire"));
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(requestedVideo(), ADManager::Buttons::ShopClaim);
    EXPECT_EQ(shop().rewardedButtonID, "ch_vampire");
    EXPECT_EQ(events().front(), "rw_ShopClaim_Tapped");
    shop().RewardedSuccess();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_vampire"), "selected");
    EXPECT_EQ(mark("ch_banker"), "use");
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
}

TEST_F(Shop, SkippedOrFailedClaimVideoLeavesTheSkinClaimable) {
    load(4);
    shop().OpenShop();
    shop().SkinButtonClick(button("ch_vampire"));
    shop().RewardedFail();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(mark("ch_vampire"), "rewarded");
    EXPECT_EQ(storedStatuses(), (std::vector<int>{3, 1, 0, 0, 0, 0}));
}

TEST_F(Shop, LevelCompleteClaimSelectsWithoutRefreshingTheButtons) {
    load(4);
    shop().ESOFF();
    shop().FillSuccess("ch_vampire");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    EXPECT_FALSE(button("ch_vampire").selectedInd->activeSelf());
    load(4);  // the next start leaves the claimed skin selected
    EXPECT_EQ(storedStatuses(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
}

TEST_F(Shop, AnOrderChangeThatLeadsWithANewSkinMakesTwoSelectedAndTheLaterOneIsWorn) {
    engine.prefs().setString("SkinsOrder", "ch_banker,ch_vampire");
    engine.prefs().setInt("ch_banker", 0);
    engine.prefs().setInt("ch_vampire", 3);
    load();
    engine.prefs().setString("SkinsOrder", "ch_santa,ch_banker,ch_vampire");
    load();
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_santa")->status, 3);
    EXPECT_EQ(shop().FindSkinsDataWithID("ch_vampire")->status, 3);
    EXPECT_EQ(shop().currentSkinsData->ID, "ch_vampire");

    engine.prefs().setInt("ch_banker", 2);
    load();
    shop().OpenShop();
    ButtonData& second = *shop().skinButtons[1];  // the buttons follow the new order
    ASSERT_EQ(second.ID, "ch_banker");
    shop().SkinButtonClick(second);
    EXPECT_EQ(engine.prefs().getInt("ch_vampire", -1), 2);
    EXPECT_EQ(engine.prefs().getInt("ch_santa", -1), 3);
    EXPECT_EQ(engine.prefs().getInt("ch_banker", -1), 3);
}

TEST_F(Shop, StatusOutsideTheKnownValuesStaysAsReadAndShowsNoMark) {
    engine.prefs().setInt("ch_banker", 3);
    engine.prefs().setInt("ch_rapper", 7);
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
