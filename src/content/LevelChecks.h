#pragma once
// The geometric checks of a level that parsed: everything inside the lane and the track all
// along its motion, moving obstacles that come back to where they started, and no two objects
// on one spot.
#include <vector>

#include "content/LevelFault.h"
#include "content/LevelFile.h"

void checkLevelLayout(const LevelFile& level, std::vector<LevelFault>& faults);

// "bill", "upgradeGate", ... as the file names them.
const char* trackItemTypeName(TrackItemType type);
