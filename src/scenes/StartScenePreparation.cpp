#include "scenes/StartScenePreparation.h"

#include "platform/Resources.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/RenderWarmUp.h"
#include "platform/render/TexturePatterns.h"
#include "scenes/RunParts.h"
#include "scenes/ShopContent.h"

void StartScenePreparation::finish() {
    while (step()) {
    }
    // The game scene is being built: what the renderer has not warmed up yet is wanted now.
    ts::WarmUp().hurry();
}

void StartScenePreparation::reset(std::string levelsDir) {
    levelsDir_ = std::move(levelsDir);
    levels_ = LevelLibrary();  // the last engine's levels are not this one's
    stage_ = Stage::LevelFolder;
    files_ = 0;
    done_ = 0;
}

bool StartScenePreparation::step() {
    switch (stage_) {
        case Stage::LevelFolder:
            levels_.open(levelsDir_);
            files_ = levels_.filesLeft();
            stage_ = Stage::SceneryModels;
            break;
        case Stage::SceneryModels:
            registerSceneryModels();
            stage_ = Stage::ShopModels;
            break;
        case Stage::ShopModels:
            // The last models, and with them the shop's portraits; the warm-up is asked in the
            // same step, so no frame comes between in which the renderer would draw them at once.
            shopContent().registerModels(ts::Assets());
            ts::WarmUp().ask(ts::ModelRegistry::names(), ts::patternNames());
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
