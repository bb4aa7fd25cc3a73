#include "scenes/GameScenes.h"

#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "platform/Engine.h"
#include "scenes/GameHooks.h"
#include "scenes/LevelLibrary.h"
#include "scenes/SceneParts.h"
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
    const std::string dir =
        options.levelsDir.empty() ? engine.resources().contentDir() + "/levels" : options.levelsDir;
    gameLevelLibrary().load(dir);
    engine.scenes().registerScene(0, "Start", buildStartScene);
    engine.scenes().registerScene(1, "Game", [options] {
        buildGameManagers(gameLevelLibrary(), options);
        buildRunWorld();
        buildGameUi();
        buildFactoryArea();
    });
}
