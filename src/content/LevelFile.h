#pragma once
// A designed level as read from content/levels/*.json (format: docs/levels.md): the track
// length, where the level's stages end, and what lies on the track. The finish, conveyor
// and money column are not in the file: the run template puts them after the track.
#include <string>
#include <vector>

#include "content/TrackItem.h"

struct LevelFile {
    std::string name;
    float trackLength = 0.0f;      // from the start (z 0) to the conveyor
    bool tutorialHand = false;     // the hand figure shows the drag before the first tap
    std::vector<TrackItem> items;
    std::vector<float> stageEnds;  // z of each stage end before the finish, ascending

    int stageCount() const { return static_cast<int>(stageEnds.size()) + 1; }
};
