#include <iterator>
#include <string>

#include "meta/FactoryManager.h"
#include "platform/Engine.h"
#include "scenes/FactoryParts.h"
#include "scenes/UiKit.h"

namespace {

using namespace ui;

struct Card {
    const char* title;
    ts::Ref<FactoryObject> FactoryManager::*object;
    const char* operation;  // the level-up button's name
    void (FactoryObject::*request)();
};

// Left to right as the line runs on screen.
const Card kCards[] = {
    {"BUILDING", &FactoryManager::building, "BuildingRewarded", &FactoryObject::BuildingRewarded},
    {"SPEED", &FactoryManager::spawner, "SpawnerRewarded", &FactoryObject::SpawnerRewarded},
    {"VALUE", &FactoryManager::exchange, "ExchangeRewarded", &FactoryObject::ExchangeRewarded},
    {"CAPACITY", &FactoryManager::atm, "AtmRewarded", &FactoryObject::AtmRewarded},
};
constexpr float kCardWidth = 250.0f, kCardGap = 14.0f;

// One level-up card: the object's `canvas`, with its title, level label, stars and video button.
ts::GameObject& levelCard(const Card& c, FactoryObject& fo, float x, ts::Transform* parent) {
    ts::GameObject& card = rect("canvas:" + fo.ID, parent, at(kBottom, {x, 560.0f}, {kCardWidth, 300.0f}));
    image(card, color::panel, 28);
    fo.canvas = &card;
    ts::Transform* t = &card.transform();
    text("title", t, at(kTop, {0, -14}, {240, 56}), c.title, 44);
    fo.levelText = &text("levelText:" + fo.ID, t, at(kTop, {0, -70}, {240, 50}), "", 38, color::gold);
    const int stars = static_cast<int>(fo.levelObjs.size()) - 2;  // the maximum shows no card
    for (int i = 0; i < stars; ++i) {
        const float sx = (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * 46.0f;
        ts::GameObject& star = rect("buttonStars" + std::to_string(i) + ":" + fo.ID, t,
                                    at(kTop, {sx, -130}, {38, 38}), false);
        image(star, color::gold, 19, "star");
        fo.buttonStars.push_back(&star);
    }
    ts::Ref<FactoryObject> target(&fo);
    auto request = c.request;
    fo.levelUpButton = &button(c.operation, t, at(kBottom, {0, 14}, {220, 110}), color::orange,
                               "UP \xE2\x96\xB6", 46, [target, request] {
                                   if (FactoryObject* o = target.get()) (o->*request)();
                               });
    return card;
}

}  // namespace

void buildFactoryPanel(FactoryManager& factory, ts::Transform* parent) {
    ts::GameObject& panel = stretch("factoryPanel", parent, false);
    ts::Transform* p = &panel.transform();
    factory.factoryActiveObjectsAb0.push_back(&panel);
    factory.factoryActiveObjectsAb1.push_back(&panel);

    const float span = 4.0f * kCardWidth + 3.0f * kCardGap;
    for (size_t i = 0; i < std::size(kCards); ++i) {
        FactoryObject& fo = *(factory.*kCards[i].object).get();
        const float x = -span * 0.5f + kCardWidth * 0.5f + static_cast<float>(i) * (kCardWidth + kCardGap);
        factory.introDeactivateObjects.push_back(&levelCard(kCards[i], fo, x, p));
    }

    ts::Button& collect = button("CollectMoney", p, at(kBottom, {0, 400}, {440, 140}), color::green, "COLLECT", 60,
                                 [] { FactoryManager::Instance()->CollectMoney(); });
    factory.introDeactivateObjects.push_back(&collect.gameObject());
    factory.introDeactivateObjects.push_back(&factory.atmTxt->gameObject());

    ts::Ref<FactoryObject> spawner = factory.spawner;
    ts::Button& build = button("IntroBuildButton", p, at(kBottom, {0, 600}, {620, 180}), color::green,
                               "BUILD THE MONEY MAKER", 52,
                               [spawner] {
                                   if (FactoryObject* o = spawner.get()) o->IntroBuildButton();
                               },
                               false);
    factory.introButton = &build.gameObject();

    // Opened by the factory button: a way back, and the play screen's bottom row out of the way.
    ts::Button& close = button("CloseFactory", parent, at(kTopLeft, {40, -380}, {220, 120}), color::grey, "BACK", 52,
                               [] { FactoryManager::Instance()->CloseFactory(false); }, false);
    factory.factoryActiveObjectsAb1.push_back(&close.gameObject());
    for (const char* name : {"StackButton", "IncomeButton", "OpenFactory"})
        if (ts::GameObject* go = ts::Scenes().findByName(name)) factory.factoryDeactiveObjectsAb1.push_back(go);
}
