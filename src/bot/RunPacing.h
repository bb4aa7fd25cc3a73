#pragma once
// How busy a run keeps the player, watched frame by frame: the longest stretch in which the
// row has nothing to pick up, steer for or avoid. A loose bill counts when the front of the
// carried row reaches it or when it is picked up; a gate, an ATM or an obstacle from the
// moment the front reaches it until the runner has passed it, since the row sweeps it bill
// after bill all that time. Once the front is on the conveyor no bill is left to take, so
// the end of a run is kept busy only by what still lies under the row.
#include <vector>

#include "bot/BotSight.h"

class RunPacing {
public:
    // Looks at the scene of a freshly loaded level.
    void gather();
    // One frame of play: `frontZ` is the outermost carried bill's z (the hand's with none).
    void observe(float frameTime, float runnerZ, float frontZ, int carried);

    float longestEmpty() const { return longest_; }  // seconds
    float longestEmptyZ() const { return longestZ_; }  // the front's z as it began
    int atms() const { return atms_; }
    int obstacles() const { return obstacles_; }

private:
    BotSight sight_;
    std::vector<BotBill> met_;
    float reach_ = -1e9f;  // the farthest z the front has been
    int carried_ = 0;
    float empty_ = 0.0f, emptyZ_ = 0.0f;
    float longest_ = 0.0f, longestZ_ = 0.0f;
    int atms_ = 0, obstacles_ = 0;
};
