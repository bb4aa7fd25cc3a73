#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "FactoryScene.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/services/Services.h"

using metatest::FactoryScene;

namespace {

struct Factory : FactoryScene {
    // A built line whose last save was just now, holding `stored` in the ATM.
    void builtLine(int spawner, int exchange, int atmLevel, float stored) {
        prefs().setInt("FactoryObjspawnerLevel", spawner);
        prefs().setInt("FactoryObjexchangeLevel", exchange);
        prefs().setInt("FactoryObjatmLevel", atmLevel);
        prefs().setInt("factory_moneyatm", static_cast<int>(stored));
        savedSecondsAgo(0);
    }
    static ts::GameObject& spawnedItem() { return object("factoryMoney"); }
    static int billsShown(int stack) {
        int n = 0;
        for (ts::Transform* b : object("moneyStacks" + std::to_string(stack)).transform().children())
            n += b->gameObject().activeSelf();
        return n;
    }
};

struct OfflineCase {
    const char* name;
    int spawner, exchange, atmLevel;
    float income, storedInterval, stored;
    double secondsAway;
    float expected, perSecond;  // the line's money per second: the tolerance of one second
    bool full;
};

struct FactoryOffline : Factory, ::testing::WithParamInterface<OfflineCase> {};

}  // namespace

TEST_P(FactoryOffline, OpeningCreditsTheTimeAwayAtTheLineRateUpToTheCapacity) {
    const OfflineCase& c = GetParam();
    builtLine(c.spawner, c.exchange, c.atmLevel, c.stored);
    prefs().setFloat("IncomeValue", c.income);
    prefs().setFloat("FactoryMoneySpawnRate", c.storedInterval);
    load(0);
    awayFor(c.secondsAway);
    factory().OpenFactory(false);

    // LastTime is stamped to the second: a second boundary between saving and opening adds one.
    EXPECT_GE(factory().atmMoney, c.expected - 0.01f);
    EXPECT_LE(factory().atmMoney, c.expected + (c.full ? 0.0f : c.perSecond));
    EXPECT_EQ(shown("AtmError"), c.full);
    EXPECT_TRUE(factory().run);
    EXPECT_GE(factory().offlineTimeSpent.count(), static_cast<long long>(c.secondsAway));
    if (c.full) {
        EXPECT_EQ(text("atmTxt"), "100/100");
    }
    // Stored at once: a reload, a kill or the home button cannot lose what the opening showed.
    EXPECT_EQ(prefs().getInt("factory_moneyatm", -1), static_cast<int>(factory().atmMoney));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FactoryOffline,
    ::testing::Values(
        OfflineCase{"Spawner1HalfAMinute", 1, 0, 1, 1.0f, 1.0f, 20.0f, 30.0, 50.0f, 1.0f, false},
        OfflineCase{"Spawner1TenMinutesCaps", 1, 0, 1, 1.0f, 1.0f, 20.0f, 600.0, 100.0f, 1.0f, true},
        // 2.1 items a second worth 1.8 x 2 x 2 = 7.2: 15.12 a second.
        OfflineCase{"Spawner3Exchange2Minute", 3, 2, 3, 1.8f, 1.0f / 2.1f, 0.0f, 60.0, 907.2f, 15.12f, false},
        OfflineCase{"Spawner3Exchange2MinuteCaps", 3, 2, 1, 1.8f, 1.0f / 2.1f, 0.0f, 60.0, 100.0f, 15.12f, true}),
    [](const ::testing::TestParamInfo<OfflineCase>& info) { return std::string(info.param.name); });

TEST_F(Factory, NoSavedTimeCountsNoTimeAwayAndShowsTheStoredAmount) {
    builtLine(1, 0, 1, 40);
    prefs().deleteKey("LastTime");
    load(0);
    factory().OpenFactory(false);
    EXPECT_FLOAT_EQ(factory().atmMoney, 40.0f);
    EXPECT_EQ(text("atmTxt"), "40/100");
    EXPECT_TRUE(prefs().hasKey("LastTime"));
}

TEST_F(Factory, AStampInTheFutureCountsNoTimeAndStaysUntilTheClockPassesIt) {
    builtLine(1, 0, 3, 40);
    savedSecondsAgo(-3600);  // saved "an hour from now": the clock was set back since
    const std::string stamp = prefs().getString("LastTime");
    load(0);
    factory().OpenFactory(false);
    EXPECT_FLOAT_EQ(factory().atmMoney, 40.0f);
    EXPECT_EQ(factory().offlineTimeSpent.count(), 0);
    factory().CollectMoney();
    engine.get().setFocus(false);
    EXPECT_EQ(prefs().getString("LastTime"), stamp);

    // Forward again: only the time past the stamp counts, not the hour the clock was behind.
    awayFor(3600 + 30);
    load(0);
    factory().OpenFactory(false);
    EXPECT_GE(factory().atmMoney, 30.0f);
    EXPECT_LE(factory().atmMoney, 31.0f);
}

TEST_F(Factory, UnreadableSavedTimeIsReportedCountsNoTimeAwayAndIsRewritten) {
    builtLine(1, 0, 1, 40);
    prefs().setString("LastTime", "5/1/2024 1:45:07 PM");  // another culture's date text
    load(0);
    ts::Log().take();
    factory().OpenFactory(false);
    EXPECT_FLOAT_EQ(factory().atmMoney, 40.0f);
    EXPECT_EQ(warningsMentioning("\"LastTime\""), 1);
    LocalTimePoint saved;
    EXPECT_TRUE(parseLocalTime(prefs().getString("LastTime"), saved));
}

TEST_F(Factory, CollectingPaysTheCoinsOnceEvenAfterACrash) {
    prefs().setInt("Coin", 10);
    builtLine(1, 0, 2, 250);
    load(0);
    factory().OpenFactory(false);
    events();
    factory().CollectMoney();
    const int paid = wallet().Currentcoin - 10;
    EXPECT_GE(paid, 250);
    EXPECT_LE(paid, 251);
    EXPECT_EQ(prefs().getInt("Coin", 0), 10 + paid);
    EXPECT_EQ(events(), std::vector<std::string>{"Factory_Moneys_Collected"});
    EXPECT_TRUE(shown("CoinParticle"));
    EXPECT_EQ(factory().atmMoney, 0.0f);
    EXPECT_EQ(text("atmTxt"), "0/1K");

    factory().CollectMoney();  // an empty ATM pays nothing and sends nothing
    EXPECT_EQ(wallet().Currentcoin, 10 + paid);
    EXPECT_TRUE(events().empty());

    // No close and no focus loss: the game dies here. The next start finds the emptied ATM.
    load(0);
    factory().OpenFactory(false);
    EXPECT_LE(factory().atmMoney, 1.0f);
}

TEST_F(Factory, CollectingAFullAtmRestartsTheLineAndHidesTheErrorSign) {
    builtLine(1, 0, 1, 100);
    load(0);
    factory().OpenFactory(false);
    ASSERT_TRUE(shown("AtmError"));
    factory().CollectMoney();
    EXPECT_TRUE(factory().run);
    EXPECT_FALSE(shown("AtmError"));
}

TEST_F(Factory, TheLineSpawnsAnItemEachIntervalAndTheAtmAddsItsValue) {
    builtLine(1, 0, 1, 0);
    prefs().setFloat("IncomeValue", 1.4f);
    load(0);
    EXPECT_TRUE(factory().run);  // starts by itself when the spawner is built
    run(0.9f);
    EXPECT_EQ(ts::Scenes().findByName("factoryMoney"), nullptr);
    run(0.2f);
    ts::GameObject& item = spawnedItem();
    EXPECT_EQ(item.tag(), "factoryMoney");
    EXPECT_EQ(item.transform().position(), glm::vec3(0.0f, 0.0f, -100.0f));
    EXPECT_EQ(text("spawnRateTexts0"), "1.0");

    factory().MoneyEnter(item);
    frame();
    EXPECT_EQ(ts::Scenes().findByName("factoryMoney"), nullptr);
    EXPECT_FLOAT_EQ(factory().atmMoney, 1.4f);
    EXPECT_EQ(text("atmTxt"), "1/100");
}

TEST_F(Factory, SpawnerLevelSetsThePaceFromTheNextItem) {
    builtLine(3, 0, 1, 0);
    load(0);
    run(1.05f);  // the first item comes at the stored (default) interval of 1 s
    EXPECT_NEAR(prefs().getFloat("FactoryMoneySpawnRate", 0), 1.0f / 2.1f, 1e-6f);
    frame();
    EXPECT_EQ(text("spawnRateTexts0"), "2.1");
}

TEST_F(Factory, AFullAtmStopsTheLineAndLaterItemsAreLost) {
    builtLine(1, 0, 1, 99);
    load(0);
    factory().OpenFactory(false);
    factory().atmMoney = 99.5f;
    factory().MoneyEnter(factory().moneyPref->instantiate());
    EXPECT_FLOAT_EQ(factory().atmMoney, 100.0f);
    EXPECT_FALSE(factory().run);
    EXPECT_TRUE(shown("AtmError"));

    factory().atmMoney = 50.0f;  // even with room, a stopped line takes nothing
    factory().MoneyEnter(factory().moneyPref->instantiate());
    EXPECT_FLOAT_EQ(factory().atmMoney, 50.0f);
}

TEST_F(Factory, TheBillPileOfTheAtmLevelGrowsWithTheFillRatio) {
    builtLine(1, 0, 2, 250);
    load(0);
    factory().OpenFactory(false);
    EXPECT_EQ(billsShown(1), 5);  // 250 of 1000 with 20 bill models
    factory().atmMoney = 0.0f;
    factory().UpdateAtmText();
    EXPECT_EQ(billsShown(1), 0);
    factory().atmMoney = 1000.0f;
    factory().UpdateAtmText();
    EXPECT_EQ(billsShown(1), 20);
}

TEST_F(Factory, NeverStoredCapacityShowsNoBillsAndZeroCapacity) {
    load(0);
    factory().UpdateAtmText();
    EXPECT_EQ(text("atmTxt"), "0/0");
    EXPECT_EQ(billsShown(0), 0);
}

TEST_F(Factory, FocusLossBeforeTheButtonOpeningKeepsTheStoredAmount) {
    prefs().setInt("FactoryButtonAB", 1);
    builtLine(1, 0, 3, 500);
    load(0);
    factory().atmMoney = 3.0f;  // what this scene's line has gathered so far
    engine.get().setFocus(false);
    EXPECT_GE(prefs().getInt("factory_moneyatm", 0), 500);
    EXPECT_LE(prefs().getInt("factory_moneyatm", 0), 501);
}

TEST_F(Factory, DataOnlyCloseBeforeTheButtonOpeningKeepsTheStoredAmount) {
    prefs().setInt("FactoryButtonAB", 1);
    builtLine(1, 0, 3, 500);
    load(0);
    factory().atmMoney = 3.0f;
    factory().CloseFactory(true);
    EXPECT_GE(prefs().getInt("factory_moneyatm", 0), 500);
    EXPECT_EQ(factory().atmMoney, 0.0f);
    EXPECT_FALSE(factory().run);

    engine.get().setFocus(false);  // and a focus loss after the close keeps it too
    EXPECT_GE(prefs().getInt("factory_moneyatm", 0), 500);
}

TEST_F(Factory, OpeningAndClosingSwapTheVariantsObjects) {
    builtLine(1, 0, 1, 0);
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        prefs().setInt("FactoryButtonAB", variant);
        load(0);
        const std::string shownList = variant == 0 ? "factoryActiveObjectsAb00" : "factoryActiveObjectsAb10";
        const std::string hiddenList = variant == 0 ? "factoryDeactiveObjectsAb00" : "factoryDeactiveObjectsAb10";
        const std::string otherList = variant == 0 ? "factoryActiveObjectsAb10" : "factoryActiveObjectsAb00";
        factory().OpenFactory(false);
        EXPECT_TRUE(shown(shownList));
        EXPECT_FALSE(shown(hiddenList));
        EXPECT_FALSE(shown(otherList));

        factory().CloseFactory(true);  // data only: the view stays
        EXPECT_TRUE(shown(shownList));
        factory().CloseFactory(false);
        EXPECT_FALSE(shown(shownList));
        EXPECT_TRUE(shown(hiddenList));
    }
}

TEST_F(Factory, ClosingSavesTheAtmAndTheTime) {
    builtLine(1, 0, 3, 0);
    prefs().deleteKey("LastTime");
    load(0);
    factory().OpenFactory(false);
    factory().atmMoney = 321.7f;
    factory().CloseFactory(false);
    EXPECT_EQ(prefs().getInt("factory_moneyatm", 0), 321);
    EXPECT_EQ(factory().atmMoney, 0.0f);
    EXPECT_FALSE(factory().run);
    LocalTimePoint saved;
    EXPECT_TRUE(parseLocalTime(prefs().getString("LastTime"), saved));
}

TEST_F(Factory, FocusLossBeforeTheSpawnerIsBuiltSavesTheTimeThatTheFirstOpeningCredits) {
    load(0);
    engine.get().setFocus(false);
    LocalTimePoint saved;
    ASSERT_TRUE(parseLocalTime(prefs().getString("LastTime"), saved));
    EXPECT_EQ(prefs().getInt("factory_moneyatm", -1), 0);

    awayFor(30);
    factory().spawner->IntroBuildButton();
    EXPECT_GE(factory().atmMoney, 30.0f);  // one item a second worth 1
    EXPECT_LE(factory().atmMoney, 31.0f);
    EXPECT_EQ(text("atmTxt"), factory().atmMoney >= 31.0f ? "31/100" : "30/100");
}

TEST_F(Factory, TheIntroductionShowsOnlyTheBuildButtonUntilTheSpawnerIsBuilt) {
    load(2);  // displayed level 3: the game opens the factory with its introduction
    EXPECT_TRUE(shown("introButton"));
    EXPECT_FALSE(shown("introDeactivateObjects0"));
    EXPECT_FALSE(factory().run);
    frame();
    EXPECT_FALSE(factory().run);  // nothing starts the line without a spawner
    factory().CloseFactory(false);
    factory().OpenFactory(false);  // opened again before building: the same introduction
    EXPECT_FALSE(shown("introDeactivateObjects0"));

    factory().spawner->IntroBuildButton();
    EXPECT_EQ(prefs().getInt("FactoryObjspawnerLevel", 0), 1);
    EXPECT_FALSE(shown("introButton"));
    EXPECT_TRUE(shown("introDeactivateObjects0"));
    EXPECT_FALSE(shown("introDeactivateObjects1"));  // it was hidden before: it stays hidden
    EXPECT_TRUE(factory().run);
    EXPECT_EQ(text("atmTxt"), "0/100");
    EXPECT_EQ(text("spawner.levelText"), "LEVEL 1");
}

TEST_F(Factory, OpenFactoryEventSendsTheButtonEventWithTheShownLevel) {
    load(4);
    events();
    factory().OpenFactoryEvent();
    auto recorded = ts::Sdks().analytics.take();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "Factory_Button_Open");
    EXPECT_EQ(recorded[0].level, 5);
}

namespace {

// A stored value no healthy game writes, and what the ATM must make of it.
struct DamageCase {
    const char* name;
    std::function<void(ts::PreferenceStore&)> damage;
    // The ATM after 60 s away from 10 stored, capacity 100 unless damaged. None for a damaged
    // income, which the design-parameter read may replace: only the ATM's own rules are checked.
    std::optional<float> expected;
    bool full;
    const char* warning;  // a word the log names, or nullptr for none
};

struct FactoryDamage : Factory, ::testing::WithParamInterface<DamageCase> {};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST_P(FactoryDamage, ExtremeStoredValuesNeverMakeTheAtmNegativeNanOrPastItsCapacity) {
    const DamageCase& c = GetParam();
    prefs().setInt("Coin", 5);
    builtLine(1, 0, 1, 10);
    savedSecondsAgo(60);
    c.damage(prefs());
    load(0);
    ts::Log().take();
    factory().OpenFactory(false);

    const float atm = factory().atmMoney;
    EXPECT_GE(atm, 0.0f);
    EXPECT_LE(atm, factory().AtmMaxLimit());
    if (c.expected) {
        EXPECT_NEAR(atm, *c.expected, c.full ? 0.0f : 1.0f);
        EXPECT_EQ(shown("AtmError"), c.full);
    }
    EXPECT_GE(prefs().getInt("factory_moneyatm", -1), 0);
    if (c.warning) {
        EXPECT_EQ(warningsMentioning(c.warning), 1);
    }

    // The line goes on without wrapping either: a spawned item adds a sane amount or nothing.
    run(1.1f);
    if (ts::GameObject* item = ts::Scenes().findByName("factoryMoney")) factory().MoneyEnter(*item);
    EXPECT_GE(factory().atmMoney, atm);
    EXPECT_LE(factory().atmMoney, factory().AtmMaxLimit());

    const int inAtm = static_cast<int>(factory().atmMoney);
    factory().CollectMoney();
    EXPECT_EQ(wallet().Currentcoin, 5 + inAtm);
    EXPECT_EQ(prefs().getInt("factory_moneyatm", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Store, FactoryDamage,
    ::testing::Values(
        DamageCase{"IncomeNaN", [](auto& p) { p.setFloat("IncomeValue", kNaN); }, std::nullopt, false, nullptr},
        DamageCase{"IncomeNegative", [](auto& p) { p.setFloat("IncomeValue", -5.0f); }, std::nullopt, false, nullptr},
        DamageCase{"IncomeInfinite", [](auto& p) { p.setFloat("IncomeValue", kInf); }, std::nullopt, false, nullptr},
        // Infinite money a second for no time away would be NaN.
        DamageCase{"IncomeInfiniteNoTimeAway",
                   [](auto& p) {
                       p.setFloat("IncomeValue", kInf);
                       p.deleteKey("LastTime");
                   },
                   std::nullopt, false, nullptr},
        DamageCase{"ExchangeLargestInt", [](auto& p) { p.setInt("FactoryObjexchangeLevel", INT32_MAX); }, 100.0f, true,
                   nullptr},
        DamageCase{"ExchangeNegative", [](auto& p) { p.setInt("FactoryObjexchangeLevel", -3); }, 10.0f, false, nullptr},
        DamageCase{"IntervalZero", [](auto& p) { p.setFloat("FactoryMoneySpawnRate", 0.0f); }, 70.0f, false, nullptr},
        DamageCase{"IntervalNaN", [](auto& p) { p.setFloat("FactoryMoneySpawnRate", kNaN); }, 70.0f, false, nullptr},
        DamageCase{"IntervalHuge", [](auto& p) { p.setFloat("FactoryMoneySpawnRate", 1e30f); }, 70.0f, false, nullptr},
        DamageCase{"IntervalTiny", [](auto& p) { p.setFloat("FactoryMoneySpawnRate", 1e-30f); }, 100.0f, true, nullptr},
        DamageCase{"StoredAmountNegative", [](auto& p) { p.setInt("factory_moneyatm", -500); }, 60.0f, false,
                   "factory_moneyatm"},
        DamageCase{"StoredAmountLargestInt", [](auto& p) { p.setInt("factory_moneyatm", INT32_MAX); }, 100.0f, true,
                   nullptr},
        // An ATM level the table does not know leaves the stored capacity as it is.
        DamageCase{"CapacityNaN",
                   [](auto& p) {
                       p.setInt("FactoryObjatmLevel", 9);
                       p.setFloat("FactoryAtmMaxLimit", kNaN);
                   },
                   70.0f, false, "FactoryAtmMaxLimit"},
        DamageCase{"CapacityPastAnyWallet",
                   [](auto& p) {
                       p.setInt("FactoryObjatmLevel", 9);
                       p.setFloat("FactoryAtmMaxLimit", 3e38f);
                       p.setInt("factory_moneyatm", INT32_MAX);
                   },
                   10000.0f, true, "FactoryAtmMaxLimit"},
        DamageCase{"CapacityZero",
                   [](auto& p) {
                       p.setInt("FactoryObjatmLevel", 0);
                       p.setFloat("FactoryAtmMaxLimit", 0.0f);
                   },
                   70.0f, false, "FactoryAtmMaxLimit"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(Factory, ALevelUpStoresWhatTheLineMadeSoTheTimeBeforeIsNotCountedAgainAtTheNewCapacity) {
    builtLine(1, 0, 1, 100);
    load(0);
    factory().OpenFactory(false);
    ASSERT_TRUE(shown("AtmError"));  // full and stopped
    awayFor(3600);                   // an hour in the game with the line stopped
    factory().atm->AtmLevelUp();
    EXPECT_EQ(prefs().getFloat("FactoryAtmMaxLimit", 0), 1000.0f);

    // The game dies before any save; the next opening counts from the level-up only.
    load(0);
    factory().OpenFactory(false);
    EXPECT_GE(factory().atmMoney, 100.0f);
    EXPECT_LE(factory().atmMoney, 101.0f);
}
