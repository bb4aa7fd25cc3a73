/*
 * Turns a stored level into the model, label and stars on show, and raises that level one step at
 * a time. A button press goes through requestVideo, which locks the button and asks for the ad;
 * the level-up methods then write the level through storeLevel, play the effect, unlock the button
 * through Error and redraw with UpdateValues. The level lives in the preferences rather than in
 * the object, so a redraw must follow the write.
 */
#include "meta/FactoryObject.h"

#include <algorithm>
#include <cstdint>

#include "meta/AtmCapacity.h"
#include "meta/FactoryManager.h"
#include "meta/LevelEvent.h"
#include "platform/PreferenceStore.h"

namespace {

// One level up; a damaged store's largest level stays where it is instead of wrapping.
int nextLevel(int level) { return level < INT32_MAX ? level + 1 : level; }

}  // namespace

void FactoryObject::onStart() { UpdateValues(); }
void FactoryObject::Init() { UpdateValues(); }

void FactoryObject::UpdateValues() {
    const int level = storedLevel();
    for (const auto& go : levelObjs) show(go, false);
    for (const auto& go : buttonStars) show(go, false);
    if (levelObjs.empty()) return;

    const int last = static_cast<int>(levelObjs.size()) - 1;
    if (level < 1) {
        show(levelObjs[0], true);
        if (levelText) levelText->text = "START";
        return;
    }
    // The exchange is also raised by the spawner, so its level can pass its last model.
    show(levelObjs[static_cast<size_t>(std::min(level, last))], true);
    // With six models last is 5: levels 1 to 4 show the label and up to that many stars, and from
    // 5 on the canvas is hidden instead.
    if (level < last) {
        if (levelText) levelText->text = "LEVEL " + std::to_string(level);
        const size_t stars = std::min(static_cast<size_t>(level), buttonStars.size());
        for (size_t i = 0; i < stars; ++i) show(buttonStars[i], true);
    } else {
        show(canvas, false);
    }
}

void FactoryObject::BuildingRewarded() { requestVideo(ADManager::Buttons::Factory_Building); }
void FactoryObject::ExchangeRewarded() { requestVideo(ADManager::Buttons::Factory_Exchange); }
void FactoryObject::AtmRewarded() { requestVideo(ADManager::Buttons::Factory_Atm); }
void FactoryObject::SpawnerRewarded() { requestVideo(ADManager::Buttons::Factory_Spawner); }

void FactoryObject::LevelUp() {
    storeLevel(nextLevel(storedLevel()));
    buildEffect();
    Error();
    UpdateValues();
}

void FactoryObject::ExchangeLevelUp() { LevelUp(); }

void FactoryObject::MoneySpawnerLevelUp() {
    const int level = nextLevel(storedLevel());
    storeLevel(level);
    // storeLevel above has already settled the earnings so far, so the exchange's higher item
    // value counts only from here on.
    if (level == 2 || level == 4)
        ts::Prefs().setInt("FactoryObjexchangeLevel",
                           nextLevel(ts::Prefs().getInt("FactoryObjexchangeLevel", startLevel)));
    if (level == 5) sendLevelEvent("Factory_Speed_MaxLevel");
    buildEffect();
    Error();
    UpdateValues();
}

void FactoryObject::AtmLevelUp() {
    buildEffect();
    const int level = nextLevel(storedLevel());
    storeLevel(level);
    // Must come before the AtmMaxLimit() test below, which reads the stored capacity: going from
    // level 1 to 2 raises it from 100 to 1000, so a line stopped at 100 runs again.
    storeAtmCapacity();
    Error();
    if (level == 5) sendLevelEvent("Factory_Capacity_MaxLevel");
    FactoryManager& factory = *FactoryManager::Instance();
    // A full ATM restarts as soon as its capacity grows.
    if (ts::Prefs().getInt("FactoryObjspawnerLevel", 0) > 0 && factory.atmMoney < factory.AtmMaxLimit()) {
        factory.run = true;
        show(factory.AtmError, false);
    }
    UpdateValues();
    factory.UpdateMaxLimit();
}

void FactoryObject::Error() {
    if (levelUpButton) levelUpButton->interactable = true;
}

void FactoryObject::IntroBuildButton() {
    MoneySpawnerLevelUp();
    // The spawner's level is now above 0, so this opening ends the introduction and starts the
    // line.
    FactoryManager::Instance()->OpenFactory(false);
}

int FactoryObject::storedLevel() const { return ts::Prefs().getInt("FactoryObj" + ID + "Level", startLevel); }
void FactoryObject::storeLevel(int level) {
    // Has to run before the write, because it credits the elapsed time at the rate the old level
    // gives.
    if (FactoryManager* factory = FactoryManager::Instance()) factory->storeBeforeLevelUp();
    ts::Prefs().setInt("FactoryObj" + ID + "Level", level);
}

void FactoryObject::requestVideo(ADManager::Buttons reason) {
    // Stays off until the level-up or Error() turns it back on.
    if (levelUpButton) levelUpButton->interactable = false;
    if (ADManager* ads = ADManager::Instance.get()) ads->ShowRewardedAD(reason);
}

void FactoryObject::buildEffect() {
    // The unbuilt model marks where the effect appears, even while it is hidden.
    if (!buildParticle || levelObjs.empty() || !levelObjs[0]) return;
    ts::GameObject& effect =
        buildParticle->instantiate(levelObjs[0]->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    effect.transform().setLocalScale(glm::vec3(scale));
}
