#pragma once
// Where the level bot wants the hand to be. The carried row follows the hand with a small
// lag per bill, so the hand's x now decides where each bill will be when it crosses each
// point of the stretch the row covers (about half a unit per bill ahead of the runner):
// everything in that window is "painted" by the hand's present x. The planner scores
// every x across the lane for the window and a little beyond: bills and upgrade gates add,
// downgrade gates and early banking take away, an obstacle (or an ATM the front of the row
// has passed) costs the bills it would cut off (so when the row cannot clear every obstacle
// it loses the fewest), and long or obstacle-crossing moves cost too.
#include <vector>

#include "bot/BotSight.h"

struct BotView {
    float handX = 0.0f;
    float runnerZ = 0.0f;
    int carried = 0;              // bills in the row
    float followFactor = 0.3f;    // the row's per-frame follow factor
    float frameTime = 1.0f / 60.0f;
    float speed = 8.0f;           // forward, units per second
    float upgradeGain = 1.0f;     // average value an upgrade gate adds to one carried bill
    float downgradeLoss = 0.0f;   // average value a downgrade gate takes from one
    float laneHalfWidth = 2.5f;   // where the hand can go
    float sightZ = 1e9f;          // nothing beyond this is known (a person sees what the screen shows)
};

class BotPlanner {
public:
    // The hand x to head for this frame.
    float target(const BotView& view, const std::vector<BotZone>& zones, const std::vector<BotBill>& bills);

    // Far end of the painted window: runner z + 0.5 + (carried - 1) x (0.5 + speed x lag).
    static float windowEnd(const BotView& view);
    // How far past the window the planner already looks.
    static constexpr float kLookAhead = 9.0f;

private:
    static constexpr int kSteps = 51;
    float score_[kSteps];
    bool blocked_[kSteps];
    float previous_ = 0.0f;
};
