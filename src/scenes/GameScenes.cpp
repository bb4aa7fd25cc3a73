#include "scenes/GameScenes.h"

#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "core/GameSounds.h"
#include "platform/Resources.h"
#include "platform/Engine.h"
#include "world/GameSprites.h"
#include "scenes/GameHooks.h"
#include "scenes/LevelLibrary.h"
#include "scenes/SceneParts.h"
#include "scenes/StartScenePreparation.h"
#include "scenes/StartSceneSplash.h"
#include "services/DPManager.h"
#include "world/GameModels.h"

void buildGameManagers(const LevelLibrary& library, const GameSceneOptions& options) {
    ts::GameObject::create("DPManager").addComponent<DPManager>();
    ts::GameObject::create("EX_TimeManager").addComponent<EX_TimeManager>();
    auto& levels = ts::GameObject::create("EX_LevelManager").addComponent<EX_LevelManager>();
    levels.levels = library.levels();
    levels.milestoneTokens = options.milestoneTokens;
}

LevelLibrary& gameLevelLibrary() {
    static LevelLibrary library;
    return library;
}

void registerGameScenes(ts::Engine& engine, const GameSceneOptions& options) {
    wireGameHooks();
    registerGameModels();
    registerGameSounds();
    registerGameSprites();
    // The start scene reads the levels a file at a time while it waits; whatever is left is
    // read when the game scene is built, so the designer tools find them all there.
    static StartScenePreparation preparation(gameLevelLibrary());
    preparation.reset(options.levelsDir.empty() ? engine.resources().contentDir() + "/levels" : options.levelsDir);
    engine.scenes().registerScene(0, "Start", [] { buildStartScene(preparation); });
    engine.scenes().registerScene(1, "Game", [options] {
        preparation.finish();
        buildGameManagers(gameLevelLibrary(), options);
        buildRunWorld();
        buildGameUi();
        buildFactoryArea();
        StartSceneSplash::continueHandedOver();
    });
}
