// The real game scene's factory area: what the scene builder wires, and a money item's
// trip along the belt.
#include <gtest/gtest.h>

#include "meta/FactoryManager.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"

namespace {

struct FactoryArea : ::testing::Test {
    ts::Engine engine;
    FactoryArea() {
        engine.resources().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameScenes(engine);
    }
    void load() {
        engine.scenes().loadSceneNow(1);
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    static ts::GameObject* find(const std::string& name) { return ts::Scenes().findByName(name); }
    static bool shown(const std::string& name) { return find(name) && find(name)->activeInHierarchy(); }
    static FactoryManager& factory() { return *FactoryManager::Instance(); }
};

}  // namespace

TEST_F(FactoryArea, EveryFactoryFieldIsWiredToAnObjectOfItsName) {
    load();
    FactoryManager& f = factory();
    for (const auto* part : {&f.building, &f.exchange, &f.atm, &f.spawner}) {
        FactoryObject* fo = part->get();
        ASSERT_NE(fo, nullptr);
        SCOPED_TRACE(fo->ID);
        EXPECT_EQ(fo->gameObject().name(), fo->ID);
        EXPECT_EQ(fo->levelObjs.size(), 6u);
        EXPECT_EQ(fo->buttonStars.size(), 4u);
        EXPECT_TRUE(fo->canvas && fo->levelText && fo->levelUpButton && fo->buildParticle);
        EXPECT_EQ(fo->canvas->name(), "canvas:" + fo->ID);
        EXPECT_EQ(fo->levelText->gameObject().name(), "levelText:" + fo->ID);
    }
    EXPECT_EQ(f.atm->ID, "atm");
    EXPECT_EQ(f.spawner->ID, "spawner");
    EXPECT_EQ(f.exchange->ID, "exchange");
    EXPECT_EQ(f.atm->startLevel, 1);

    ASSERT_EQ(f.moneyStacks.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(f.moneyStacks[i]->gameObject().name(), "moneyStacks" + std::to_string(i));
    EXPECT_NE(f.moneyPref, nullptr);
    EXPECT_EQ(f.atmTxt->gameObject().name(), "atmTxt");
    EXPECT_EQ(f.AtmError->name(), "AtmError");
    EXPECT_EQ(f.introButton->name(), "IntroBuildButton");
    EXPECT_EQ(f.spawnRateTexts.at(0)->gameObject().name(), "spawnRateTexts0");
    EXPECT_FALSE(f.factoryActiveObjectsAb0.empty());
    EXPECT_FALSE(f.factoryActiveObjectsAb1.empty());
    EXPECT_FALSE(f.introDeactivateObjects.empty());
    for (const char* control : {"CollectMoney", "IntroBuildButton", "CloseFactory", "BuildingRewarded",
                                "ExchangeRewarded", "AtmRewarded", "SpawnerRewarded"}) {
        ASSERT_NE(find(control), nullptr) << control;
        EXPECT_NE(find(control)->getComponent<ts::Button>(), nullptr) << control;
    }
    EXPECT_FALSE(shown("factoryPanel"));  // until the factory opens
}

TEST_F(FactoryArea, AMoneyItemRidesTheBeltThroughBothExchangeLooksIntoTheAtm) {
    engine.prefs().setInt("FactoryObjspawnerLevel", 1);
    engine.prefs().setInt("FactoryObjexchangeLevel", 3);
    load();
    bool sawGold = false, sawGem = false;
    ts::Ref<ts::GameObject> item;  // the first item: followed until it is gone
    for (int i = 0; i < 60 * 6 && factory().atmMoney == 0.0f; ++i) {
        frame();
        if (item.id().slot == 0) item = find("factoryMoney");
        if (ts::GameObject* go = item.get()) {
            sawGold |= go->transform().child(0).gameObject().activeSelf();
            sawGem |= go->transform().child(1).gameObject().activeSelf();
        }
    }
    EXPECT_TRUE(sawGold);
    EXPECT_TRUE(sawGem);
    EXPECT_FLOAT_EQ(factory().atmMoney, 6.0f);  // income 1 x 2 x exchange level 3
    EXPECT_EQ(item.get(), nullptr);
}
