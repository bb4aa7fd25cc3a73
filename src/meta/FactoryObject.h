#pragma once
// One upgradable part of the factory (building, exchange, ATM, money spawner): stores its
// level under "FactoryObj" + ID + "Level", shows that level's model with its stars and
// label, and is levelled up only by a rewarded video.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "services/ADManager.h"

class FactoryObject final : public ts::Behaviour {
public:
    std::string ID;                                 // "atm", "spawner" and "exchange" are read by the factory
    std::vector<ts::Ref<ts::GameObject>> levelObjs; // one model per level; 0 unbuilt, last = maximum
    ts::Ref<ts::TextLabel> levelText;
    ts::Ref<ts::Button> levelUpButton;
    ts::Ref<ts::GameObject> canvas;                 // level-up button and label; hidden at the maximum
    int32_t startLevel = 0;                         // level assumed while none is stored
    const ts::Prefab* buildParticle = nullptr;      // build effect template
    float scale = 1.0f;                             // uniform scale of the build effect
    std::vector<ts::Ref<ts::GameObject>> buttonStars;

    void onStart() override;
    void Init();
    void UpdateValues();

    // Bound to the level-up buttons: ask for a rewarded video.
    void BuildingRewarded();
    void ExchangeRewarded();
    void AtmRewarded();
    void SpawnerRewarded();

    // One level each, on a finished video.
    void LevelUp();
    void ExchangeLevelUp();
    void AtmLevelUp();
    void MoneySpawnerLevelUp();

    // The video was skipped, failed or not available.
    void Error();
    // Builds the spawner for free during the introduction.
    void IntroBuildButton();

private:
    int storedLevel() const;
    void storeLevel(int level);
    void requestVideo(ADManager::Buttons reason);
    void buildEffect();
};
