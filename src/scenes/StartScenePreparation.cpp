#include "scenes/StartScenePreparation.h"

#include "platform/Engine.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/TexturePatterns.h"
#include "scenes/RunParts.h"
#include "scenes/UiShopContent.h"

void StartScenePreparation::reset(std::string levelsDir) {
    levelsDir_ = std::move(levelsDir);
    levels_ = LevelLibrary();
    stage_ = Stage::LevelFolder;
    files_ = 0;
    done_ = 0;
}

bool StartScenePreparation::step() {
    switch (stage_) {
        case Stage::LevelFolder:
            levels_.open(levelsDir_);
            files_ = levels_.filesLeft();
            stage_ = Stage::ShopModels;
            break;
        case Stage::ShopModels:
            shopContent().registerModels(ts::Engine::get().resources());
            stage_ = Stage::SceneryModels;
            break;
        case Stage::SceneryModels:
            registerSceneryModels();
            stage_ = Stage::WarmUp;
            break;
        case Stage::WarmUp:
            // Every model is registered by now: the game scene adds none of its own.
            ts::Engine::get().renderWarmUp().ask(ts::ModelRegistry::names(), ts::patternNames());
            stage_ = Stage::LevelFiles;
            break;
        case Stage::LevelFiles:
            if (!levels_.loadNext()) {
                stage_ = Stage::Done;
                return false;
            }
            break;
        case Stage::Done: return false;
    }
    ++done_;
    return true;
}

float StartScenePreparation::progress() const {
    if (stage_ == Stage::Done) return 1.0f;
    return static_cast<float>(done_) / static_cast<float>(kFixedSteps + files_);
}
