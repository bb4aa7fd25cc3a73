#include "bot/FreshGame.h"

#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "scenes/GameScenes.h"

FreshGame::FreshGame(const std::string& levelsDir, int index, const std::string& contentDir, unsigned seed) {
    engine_.random().setSeed(seed);
    // Never the working folder's: the same level must play the same from anywhere.
    engine_.resources().setContentDir(contentDir);
    ui_.install(engine_);
    GameSceneOptions scenes;
    scenes.levelsDir = levelsDir;
    registerGameScenes(engine_, scenes);
    engine_.prefs().setInt("level", index);
    engine_.scenes().loadSceneNow(1);
}
