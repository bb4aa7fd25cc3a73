/*
 * Checks that a factory part shows the level held in the preferences, and that raising it updates
 * the stored level, the models, the other parts and the running line. A test writes its
 * preferences first and then calls load, so the scene starts from those values; a value written
 * after load would miss the first display. It then calls the part's methods directly and reads the
 * outcome back from the preferences, the scene objects and the recorded events. The last test
 * leaves levels aside and lets moving items pass through exchange triggers.
 */
#include <cstdint>

#include "FactoryScene.h"
#include "meta/FactoryExchange.h"
#include "platform/render/MeshRenderer.h"

using metatest::FactoryScene;

namespace {

struct FactoryObjects : FactoryScene {
    // Dereferences the lookup unchecked, so the id must name an object that carries a
    // FactoryObject.
    static FactoryObject& part(const std::string& id) { return *object(id).getComponent<FactoryObject>(); }
    // Returns the index of every active model, not just the first. Comparing with a one-element
    // list therefore also proves that the other models are hidden.
    static std::vector<int> modelsShown(const std::string& id) {
        std::vector<int> out;
        const auto& models = part(id).levelObjs;
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    static int starsShown(const std::string& id) {
        int n = 0;
        for (const auto& s : part(id).buttonStars) n += s->activeSelf();
        return n;
    }
};

struct DisplayCase {
    const char* name;
    const char* id;
    int storedLevel;  // -1: none stored
    // Index into levelObjs, where 0 is the unbuilt look. It equals the level until the models run
    // out: level 4 with three models gives index 2.
    int model;
    const char* label;
    int stars;
    bool canvas;
};

struct FactoryObjectDisplay : FactoryObjects, ::testing::WithParamInterface<DisplayCase> {};

}  // namespace

TEST_P(FactoryObjectDisplay, ShowsTheStoredLevelsModelLabelAndStars) {
    const DisplayCase& c = GetParam();
    // With -1 the key stays absent, so the part's own starting level is tested: 0 for the spawner
    // but 1 for the ATM.
    if (c.storedLevel >= 0) prefs().setInt(std::string("FactoryObj") + c.id + "Level", c.storedLevel);
    load(0);
    const std::string id = c.id;
    EXPECT_EQ(modelsShown(id), std::vector<int>{c.model});
    EXPECT_EQ(shown(id + ".canvas"), c.canvas);
    // A hidden canvas has no visible label or stars, so the empty label and zero stars in those
    // rows are placeholders and are not compared.
    if (c.canvas) {
        EXPECT_EQ(text(id + ".levelText"), c.label);
        EXPECT_EQ(starsShown(id), c.stars);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FactoryObjectDisplay,
    ::testing::Values(DisplayCase{"FreshSpawnerIsUnbuilt", "spawner", -1, 0, "START", 0, true},
                      DisplayCase{"FreshAtmStartsAtLevelOne", "atm", -1, 1, "LEVEL 1", 1, true},
                      DisplayCase{"LevelThreeOfSix", "spawner", 3, 3, "LEVEL 3", 3, true},
                      DisplayCase{"MaximumHidesTheCanvas", "atm", 5, 5, "", 0, false},
                      // Raised by the spawner past its three models: the last one shows.
                      DisplayCase{"ExchangeBeyondItsModelsShowsTheLast", "exchange", 4, 2, "", 0, false}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST_F(FactoryObjects, LevelUpStoresTheLevelAndPlacesTheBuildEffect) {
    load(0);
    FactoryObject& building = part("building");
    building.scale = 2.5f;
    object("building").transform().setPosition({3.0f, 0.0f, -90.0f});
    // No building level was stored, yet one step gives 2: this part counts from 1.
    building.LevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjbuildingLevel", 0), 2);
    EXPECT_EQ(modelsShown("building"), std::vector<int>{2});
    EXPECT_EQ(text("building.levelText"), "LEVEL 2");
    ts::GameObject& effect = object("buildParticle");
    EXPECT_EQ(effect.transform().position(), glm::vec3(3.0f, 0.0f, -90.0f));
    EXPECT_EQ(effect.transform().localScale(), glm::vec3(2.5f));
}

TEST_F(FactoryObjects, SpawnerRaisesTheExchangeAtItsLevelsTwoAndFour) {
    prefs().setInt("FactoryObjspawnerLevel", 1);
    prefs().setInt("FactoryObjatmLevel", 3);
    prefs().setFloat("IncomeValue", 1.5f);
    load(0);
    FactoryObject& spawner = part("spawner");
    // Spawner 1 to 2, which takes the exchange from 0 to 1.
    spawner.MoneySpawnerLevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", -1), 1);

    // Each item is now worth 2 x 1 x the income.
    factory().atmMoney = 0.0f;
    factory().MoneyEnter(factory().moneyPref->instantiate());
    EXPECT_FLOAT_EQ(factory().atmMoney, 3.0f);

    // Spawner 2 to 3: an odd level leaves the exchange at 1.
    spawner.MoneySpawnerLevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", -1), 1);
    // Reading the events also empties the record, so the later comparison sees only what the last
    // two steps send.
    events();
    spawner.MoneySpawnerLevelUp();
    // Spawner 4 to 5, the maximum. The exchange was already raised to 2 by the step to 4 and must
    // not move again here.
    spawner.MoneySpawnerLevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", -1), 2);
    EXPECT_EQ(prefs().getInt("FactoryObjspawnerLevel", 0), 5);
    EXPECT_EQ(events(), std::vector<std::string>{"Factory_Speed_MaxLevel"});
    EXPECT_FALSE(shown("spawner.canvas"));
}

// Adding one to INT32_MAX overflows a signed int, so both ways of raising a level have to stop at
// the limit: directly through LevelUp, and indirectly through the spawner.
TEST_F(FactoryObjects, ADamagedStoresLargestLevelStaysThereInsteadOfWrappingNegative) {
    prefs().setInt("FactoryObjspawnerLevel", 1);
    prefs().setInt("FactoryObjexchangeLevel", INT32_MAX);
    prefs().setInt("FactoryObjbuildingLevel", INT32_MAX);
    load(0);
    part("spawner").MoneySpawnerLevelUp();  // to 2: raises the exchange
    part("building").LevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", 0), INT32_MAX);
    EXPECT_EQ(prefs().getInt("FactoryObjbuildingLevel", 0), INT32_MAX);
}

TEST_F(FactoryObjects, AtmLevelUpOnAFullAtmRaisesTheCapacityAndRestartsTheLine) {
    prefs().setInt("FactoryObjspawnerLevel", 1);
    prefs().setInt("factory_moneyatm", 100);
    savedSecondsAgo(0);
    load(0);
    factory().OpenFactory(false);
    // Opening with a full ATM shows the error sign but leaves the line running. It takes an
    // arriving item to stop it, and without that stop the restart below would prove nothing.
    factory().MoneyEnter(factory().moneyPref->instantiate());
    ASSERT_FALSE(factory().run);
    ASSERT_TRUE(shown("AtmError"));

    part("atm").AtmLevelUp();
    EXPECT_EQ(prefs().getInt("FactoryObjatmLevel", 0), 2);
    EXPECT_FLOAT_EQ(prefs().getFloat("FactoryAtmMaxLimit", 0), 1000.0f);
    EXPECT_TRUE(factory().run);
    EXPECT_FALSE(shown("AtmError"));
    // The 100 already gathered survives the level-up; only the limit grows, from 100 to 1000.
    EXPECT_EQ(text("atmTxt"), "100/1K");
    EXPECT_EQ(modelsShown("atm"), std::vector<int>{2});
}

TEST_F(FactoryObjects, AtmLevelFiveIsTheMaximumCapacity) {
    prefs().setInt("FactoryObjatmLevel", 4);
    load(0);
    events();
    part("atm").AtmLevelUp();
    EXPECT_FLOAT_EQ(prefs().getFloat("FactoryAtmMaxLimit", 0), 1000000.0f);
    EXPECT_EQ(events(), std::vector<std::string>{"Factory_Capacity_MaxLevel"});
    EXPECT_FALSE(shown("atm.canvas"));
    // A level-up restarts the line only when a spawner is built, and none is stored here.
    EXPECT_FALSE(factory().run);  // no spawner: nothing to restart
}

TEST_F(FactoryObjects, AVideoRequestDisablesTheButtonUntilErrorAndLeavesTheLevel) {
    prefs().setInt("FactoryObjexchangeLevel", 1);
    load(0);
    FactoryObject& exchange = part("exchange");
    // Requesting the video only blocks the button. The level moves in ExchangeLevelUp, so a failed
    // request costs and grants nothing.
    exchange.ExchangeRewarded();
    EXPECT_FALSE(interactable("exchange.levelUpButton"));
    exchange.Error();
    EXPECT_TRUE(interactable("exchange.levelUpButton"));
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", 0), 1);

    exchange.ExchangeRewarded();
    exchange.ExchangeLevelUp();  // a finished video turns it back on too
    EXPECT_TRUE(interactable("exchange.levelUpButton"));
    EXPECT_EQ(prefs().getInt("FactoryObjexchangeLevel", 0), 2);
}

TEST_F(FactoryObjects, ExchangeTriggersGiveAPassingItemItsNextLooks) {
    load(0);
    auto exchangeAt = [](float z, int tier) {
        ts::GameObject& go = ts::GameObject::create("exchangeTrigger" + std::to_string(tier));
        go.transform().setPosition({0.0f, 0.0f, z});
        go.addComponent<ts::Collider>().setTrigger(true);
        go.addComponent<FactoryExchange>().tier = tier;
    };
    exchangeAt(3.0f, 1);
    exchangeAt(6.0f, 2);
    auto item = [](const std::string& tag) -> ts::GameObject& {
        // Items differ only in their tag, so a different result for the second one shows that the
        // exchange selects by tag.
        ts::GameObject& go = ts::GameObject::create("item:" + tag);
        go.setTag(tag);
        go.addComponent<ts::MeshRenderer>();
        go.addComponent<ts::Collider>().setSize(glm::vec3(0.5f));
        go.addComponent<ts::Rigidbody>().setVelocity({0.0f, 0.0f, 6.0f});
        // Both looks start hidden and the item's own renderer starts on. The creation order fixes
        // the child indices that are read below.
        for (int i = 0; i < 2; ++i) ts::GameObject::create("look" + std::to_string(i), &go.transform()).setActive(false);
        return go;
    };
    ts::GameObject& money = item("factoryMoney");
    ts::GameObject& other = item("Cash");
    auto looks = [](ts::GameObject& go) {
        return std::vector<bool>{go.getComponent<ts::MeshRenderer>()->enabled(),
                                 go.transform().child(0).gameObject().activeSelf(),
                                 go.transform().child(1).gameObject().activeSelf()};
    };

    // At 6 units a second the items are near z = 3.6, beyond the trigger at 3 and short of the one
    // at 6. The next 0.5 s brings them to about 6.6, past the second.
    run(0.6f);  // past the tier-1 exchange only
    EXPECT_EQ(looks(money), (std::vector<bool>{false, true, false}));
    run(0.5f);
    // The second tier also has to hide the look given by the first, otherwise two looks would show
    // at once.
    EXPECT_EQ(looks(money), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(looks(other), (std::vector<bool>{true, false, false}));
}
