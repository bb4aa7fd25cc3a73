#include <iterator>
#include <string>

#include "meta/FactoryManager.h"
#include "scenes/FactoryParts.h"
#include "scenes/UiKit.h"
#include "screens/UiMotion.h"
#include "screens/UiPulse.h"
#include "screens/WelcomeBackPanel.h"

namespace {

using namespace ui;

struct Card {
    const char* title;
    const char* improves;  // what a level-up does for the player, in a few words
    ts::Ref<FactoryObject> FactoryManager::*object;
    const char* operation;  // the level-up button's name
    void (FactoryObject::*request)();
};

// Left to right as the line runs on screen.
const Card kCards[] = {
    {"BUILDING", "BIGGER FACTORY", &FactoryManager::building, "BuildingRewarded", &FactoryObject::BuildingRewarded},
    {"SPEED", "MORE BILLS/SEC", &FactoryManager::spawner, "SpawnerRewarded", &FactoryObject::SpawnerRewarded},
    {"VALUE", "MORE PER BILL", &FactoryManager::exchange, "ExchangeRewarded", &FactoryObject::ExchangeRewarded},
    {"CAPACITY", "BIGGER ATM", &FactoryManager::atm, "AtmRewarded", &FactoryObject::AtmRewarded},
};
constexpr float kCardWidth = 250.0f, kCardGap = 14.0f, kCardHeight = 330.0f;
constexpr glm::vec4 kStarSlot{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 kImproves{0.72f, 0.8f, 0.95f, 1.0f};

// One level-up card: the object's `canvas`, with its title, level label, a star slot per
// level (so an unbuilt object's "START" sits over an empty row, like a level 0), what it
// improves, and the rewarded video button.
ts::GameObject& levelCard(const Card& c, FactoryObject& fo, float x, ts::Transform* parent) {
    ts::GameObject& card = rect("canvas:" + fo.ID, parent, at(kBottom, {x, 560.0f}, {kCardWidth, kCardHeight}));
    image(card, color::panel, 28);
    fo.canvas = &card;
    ts::Transform* t = &card.transform();
    text("title", t, at(kTop, {0, -12}, {240, 56}), c.title, 44);
    fo.levelText = &text("levelText:" + fo.ID, t, at(kTop, {0, -64}, {240, 48}), "", 38, color::gold);
    const int stars = static_cast<int>(fo.levelObjs.size()) - 2;  // the maximum shows no card
    for (int i = 0; i < stars; ++i) {
        const float sx = (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * 46.0f;
        const Place spot = at(kTop, {sx, -112}, {38, 38});
        image(rect("starSlot" + std::to_string(i), t, spot), kStarSlot, 0, "star");
        ts::GameObject& star = rect("buttonStars" + std::to_string(i) + ":" + fo.ID, t, spot, false);
        image(star, color::gold, 0, "star");
        fo.buttonStars.push_back(&star);
    }
    text("improves", t, at(kTop, {0, -156}, {236, 40}), c.improves, 28, kImproves);
    ts::Ref<FactoryObject> target(&fo);
    auto request = c.request;
    fo.levelUpButton = &button(c.operation, t, at(kBottom, {0, 14}, {220, 120}), color::orange, "", 0,
                               [target, request] {
                                   if (FactoryObject* o = target.get()) (o->*request)();
                               });
    // Every level-up is a rewarded video: the button carries the video mark.
    ts::Transform* b = &fo.levelUpButton->transform();
    image(rect("video", b, at(kCenter, {-46, 0}, {64, 64})), color::white, 0, "video");
    text("caption", b, at(kCenter, {30, 0}, {110, 70}), "UP", 52);
    return card;
}

// A card over a shade that dims the factory while it shows. The shade takes no presses, so
// the factory's own controls and the tap that starts the run still work; the panel goes with
// the factory view.
void welcomeBack(FactoryManager& factory, ts::Transform* parent) {
    ts::GameObject& panel = stretch("welcomeBackPanel", parent, false);
    image(panel, color::shade);
    auto& offer = panel.addComponent<WelcomeBackPanel>();
    offer.Watch(factory);
    // Above the screen's centre, where a tap starts the run.
    ts::GameObject& card = rect("card", &panel.transform(), at(kCenter, {0, 300}, {820, 470}));
    image(card, {0.07f, 0.09f, 0.16f, 0.97f}, 44);
    ts::Transform* p = &card.transform();
    text("title", p, at(kTop, {0, -24}, {780, 86}), "WELCOME BACK!", 76, color::gold);
    text("line", p, at(kTop, {0, -112}, {780, 52}), "Your factory kept working:", 44);
    ts::GameObject& row = rect("amount", p, at(kTop, {0, -176}, {780, 110}));
    ts::Transform* r = &row.transform();
    // The coin and the amount start left of the middle, so a short amount stays about centred;
    // a full ATM holds a round capacity (at most "100K"), which leaves room for the FULL tag.
    image(rect("coin", r, at(kCenter, {-100, 0}, {100, 100})), color::white, 0, "coin");
    offer.amountText = &text("welcomeBackAmount", r, at(kCenter, {108, 0}, {280, 110}), "0", 100, color::white,
                             ts::TextAlign::Left);
    ts::GameObject& full = rect("welcomeBackFull", r, at(kCenter, {292, 0}, {130, 60}), false);
    image(full, color::red, 32);
    label(stretch("caption", &full.transform()), "FULL", 40);
    offer.fullMark = &full;
    ts::Ref<WelcomeBackPanel> self(&offer);
    button("CollectMoney:welcomeBack", p, at(kBottom, {0, 26}, {420, 140}), color::green, "COLLECT", 64, [self] {
        if (WelcomeBackPanel* o = self.get()) o->Collect();
    });
}

// How to leave the factory for the run: a tap anywhere starts it (and the camera swings
// back). It sits in the top row between the sound and shop buttons, clear of the cards,
// the BACK button and the welcome-back card, and above that card's shade.
void tapToPlay(ts::Transform* parent) {
    ts::GameObject& hint = rect("factoryTapHint", parent, at(kTop, {80, -220}, {500, 110}));
    image(hint, color::panel, 55);
    ts::Transform* h = &hint.transform();
    ts::GameObject& touch = rect("touch", h, at(kLeft, {55, 0}, {0, 0}));
    ts::GameObject& ring = rect("ring", &touch.transform(), at(kCenter, {0, 0}, {84, 84}));
    image(ring, color::white, 0, "ring");
    ring.addComponent<UiMotion>();
    ring.addComponent<UiPulse>();
    image(rect("fingertip", &touch.transform(), at(kCenter, {0, 0}, {44, 44})), color::white, 0, "circle");
    text("factoryTapHintText", h, at(kCenter, {48, 0}, {380, 90}), "TAP TO PLAY", 48);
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
    // The ATM's and the spawner's signs (plate and text) wait for the line to be built.
    for (ts::TextLabel* label : {factory.atmTxt.get(), factory.spawnRateTexts.at(0).get()})
        factory.introDeactivateObjects.push_back(&label->transform().parent()->gameObject());

    ts::Ref<FactoryObject> spawner = factory.spawner;
    ts::Button& build = button("IntroBuildButton", p, at(kBottom, {0, 600}, {780, 180}), color::green,
                               "BUILD THE MONEY MAKER", 52,
                               [spawner] {
                                   if (FactoryObject* o = spawner.get()) o->IntroBuildButton();
                               },
                               false);
    factory.introButton = &build.gameObject();
    welcomeBack(factory, p);
    tapToPlay(p);

    // Opened by the factory button: a way back, and the play screen's bottom row out of the way.
    ts::Button& close = button("CloseFactory", parent, at(kTopLeft, {40, -380}, {220, 120}), color::grey, "BACK", 52,
                               [] { FactoryManager::Instance()->CloseFactory(false); }, false);
    factory.factoryActiveObjectsAb1.push_back(&close.gameObject());
    for (const char* name : {"StackButton", "IncomeButton", "OpenFactory"})
        if (ts::GameObject* go = ts::Scenes().findByName(name)) factory.factoryDeactiveObjectsAb1.push_back(go);
    // The drag hint belongs to the track: it would only cover the factory.
    for (const char* name : {"dragToPlay", "dragHand", "TutorialHand"})
        if (ts::GameObject* go = ts::Scenes().findByName(name))
            for (auto* list : {&factory.factoryDeactiveObjectsAb0, &factory.factoryDeactiveObjectsAb1})
                list->push_back(go);
}
