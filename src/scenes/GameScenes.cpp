#include "scenes/GameScenes.h"

#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "platform/Engine.h"
#include "scenes/LevelLibrary.h"
#include "screens/EX_UIManager.h"
#include "services/DPManager.h"
#include "services/VantorSdk.h"

namespace {

// Until the ad network's start scene exists, the start scene goes straight on.
class StartSceneForward : public ts::Behaviour {
public:
    void onStart() override { ts::Scenes().loadScene(ts::Scenes().activeSceneIndex() + 1); }
};

void buildStartScene() {
    ts::GameObject& go = ts::GameObject::create("StartScene");
    go.addComponent<StartSceneForward>();
    if (!ts::Scenes().findObjectOfType<VantorSdk>()) {
        ts::GameObject& sdk = ts::GameObject::create("VantorSdk");
        sdk.addComponent<VantorSdk>();
        sdk.keepAcrossLoads();
    }
}

void buildGameScene(const LevelLibrary& library, const GameSceneOptions& options) {
    ts::GameObject::create("DPManager").addComponent<DPManager>();
    ts::GameObject::create("EX_TimeManager").addComponent<EX_TimeManager>();
    auto& levels = ts::GameObject::create("EX_LevelManager").addComponent<EX_LevelManager>();
    levels.levels = library.levels();
    levels.milestoneTokens = options.milestoneTokens;
    ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
    ts::GameObject& camera = ts::GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    ts::GameObject::create("EX_UIManager").addComponent<EX_UIManager>();
}

}  // namespace

void registerGameScenes(ts::Engine& engine, const GameSceneOptions& options) {
    static LevelLibrary library;
    const std::string dir =
        options.levelsDir.empty() ? engine.resources().contentDir() + "/levels" : options.levelsDir;
    library.load(dir);
    engine.scenes().registerScene(0, "Start", buildStartScene);
    engine.scenes().registerScene(1, "Game", [options] { buildGameScene(library, options); });
}
