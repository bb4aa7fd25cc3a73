#pragma once
// What the game scene needs before its first frame, made ready while the start scene waits
// for the ad network, a step at a time so the splash keeps moving: the level folder read and
// its files parsed one by one, the shop's and the scenery's models registered, and the
// renderer asked to build and warm up every model and pattern (RenderWarmUp). Whatever is
// left is done at once when the game scene is built (a script may load it straight away).
#include <string>

#include "scenes/LevelLibrary.h"

class StartScenePreparation {
public:
    // Starts over, for an engine whose levels are the files of `levelsDir`.
    void reset(std::string levelsDir);
    // Does the next step; false once everything is ready.
    bool step();
    void finish() {
        while (step()) {
        }
    }
    // The share of the steps done, 0 to 1.
    float progress() const;

    const LevelLibrary& levels() const { return levels_; }

private:
    enum class Stage { LevelFolder, ShopModels, SceneryModels, WarmUp, LevelFiles, Done };
    static constexpr int kFixedSteps = 4;  // the stages before the level files

    std::string levelsDir_;
    LevelLibrary levels_;
    Stage stage_ = Stage::Done;
    size_t files_ = 0;  // level files in the folder
    int done_ = 0;
};
