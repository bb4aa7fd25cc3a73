#pragma once
// What the game scene needs before its first frame, made ready while the start scene waits
// for the ad network, a step at a time so the splash keeps moving: the level folder read and
// its files parsed one by one, the scenery's and the shop's models registered, and the
// renderer asked to build and warm up every model, pattern and portrait (RenderWarmUp).
// Whatever is left is done at once when the game scene is built (a script may load it
// straight away).
#include <string>

#include "scenes/LevelLibrary.h"
#include "services/StartUpWork.h"

class StartScenePreparation : public StartUpWork {
public:
    // The level files are parsed into `levels`, which outlives this.
    explicit StartScenePreparation(LevelLibrary& levels) : levels_(levels) {}

    // Starts over, for an engine whose levels are the files of `levelsDir`.
    void reset(std::string levelsDir);
    bool step() override;
    // Every step left, and the renderer told to do what it has not warmed up yet at once.
    void finish();
    float progress() const override;

private:
    enum class Stage { LevelFolder, SceneryModels, ShopModels, LevelFiles, Done };
    static constexpr int kFixedSteps = 3;  // the stages before the level files

    std::string levelsDir_;
    LevelLibrary& levels_;
    Stage stage_ = Stage::Done;
    size_t files_ = 0;  // level files in the folder
    int done_ = 0;
};
