#include <gtest/gtest.h>

#include "scenes/GameScenes.h"
#include "services/DesignParams.h"
#include "services/VantorSdk.h"

namespace {
struct RemoteFixture : ::testing::Test {
    ts::Engine engine;
    RemoteFixture() {
        engine.scenes().registerScene(0, "Game", [] { ts::GameObject::create("sdk").addComponent<VantorSdk>(); });
        engine.scenes().loadSceneNow(0);
        engine.frame(1.0f / 60);  // start: subscribes
    }
};
}  // namespace

TEST_F(RemoteFixture, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(designInt("PlayerSpeed", &DPManager::PlayerSpeed), 8);
    EXPECT_EQ(designInt("PlayerSensivity", &DPManager::PlayerSensivity), 800);
    EXPECT_EQ(designInt("Factory_Intro_Level", &DPManager::Factory_Intro_Level), 3);
    EXPECT_EQ(designString("SkinOfferLevels", &DPManager::SkinOfferLevels), "4,8,12,16,20");
    EXPECT_FLOAT_EQ(designFloat("IncomeValue", &DPManager::IncomeValue), 1.0f);
}

TEST_F(RemoteFixture, RefreshWritesAllTwentyKeysAndAbsentOnesGetDefaults) {
    auto& sdk = engine.services().analytics;
    engine.prefs().setInt("PlayerSpeed", 12);  // cached by an earlier load
    sdk.setRemoteValue("InterstitialInterval", 45);
    sdk.setRemoteValue("Interval", 99);  // the cache key is not a remote key
    sdk.notifyRemoteConfigLoaded();

    auto& prefs = engine.prefs();
    EXPECT_EQ(prefs.getInt("Interval", 0), 45);
    EXPECT_EQ(prefs.getInt("PlayerSpeed", 0), 8);
    int written = 0;
    for (const auto& p : VantorSdk::kCachedParams) written += prefs.hasKey(p.prefKey) ? 1 : 0;
    EXPECT_EQ(written, 20);
    EXPECT_EQ(prefs.typeOf("IncomeUpgradeValue"), ts::PreferenceStore::Type::Float);
    EXPECT_EQ(prefs.typeOf("ContinueButtonDelay"), ts::PreferenceStore::Type::Int);
    EXPECT_EQ(prefs.typeOf("SkinsOrder"), ts::PreferenceStore::Type::String);
    EXPECT_FALSE(prefs.hasKey("HapticsActive"));
    EXPECT_FALSE(prefs.hasKey("IncomeValue"));
}

TEST_F(RemoteFixture, NotificationsLogTheirLines) {
    auto& sdk = engine.services().analytics;
    engine.log().take();
    sdk.notifyInitialized();
    sdk.notifyOpen(true);
    auto lines = engine.log().take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Vantor SDK Initialized");
    EXPECT_EQ(lines[1].text, "Vantor Open Result, we can start the game or show gdpr -> True");
}

TEST(DesignParams, ARefreshInTheStartSceneLeavesNoManagerBehindForTheGameScene) {
    ts::Engine engine;
    registerGameScenes(engine);
    engine.scenes().loadSceneNow(0);
    engine.frame(1.0f / 60);
    engine.services().analytics.notifyRemoteConfigLoaded();
    EXPECT_EQ(engine.scenes().findByName("DPManager (Singleton)"), nullptr);
    engine.scenes().loadSceneNow(1);
    ASSERT_NE(DPManager::Instance(), nullptr);
    EXPECT_EQ(DPManager::Instance()->gameObject().name(), "DPManager");
    EXPECT_EQ(engine.scenes().findByName("DPManager (Singleton)"), nullptr);
}
