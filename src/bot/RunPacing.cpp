/*
 * Times empty play: gather() must run first, as observe() walks its zones each frame, and a busy
 * frame resets the stretch that an empty one extends.
 */
#include "bot/RunPacing.h"

#include <algorithm>

namespace {

// The row meets what lies within this of its front: a bill's length and the contact.
constexpr float kMeet = 1.0f;

}  // namespace

void RunPacing::gather() {
    sight_.gather();
    for (const BotZone& z : sight_.zones()) {
        atms_ += z.kind == BotZone::Bank || z.kind == BotZone::BodyOnly ? 1 : 0;
        obstacles_ += z.kind == BotZone::Obstacle ? 1 : 0;
    }
}

void RunPacing::observe(float frameTime, float runnerZ, float frontZ, int carried) {
    const float before = reach_;
    reach_ = std::max(reach_, frontZ + kMeet);
    bool busy = carried > carried_;
    carried_ = carried;
    for (const BotZone& z : sight_.zones()) {
        // Stopping here relies on the zones being sorted by minZ.
        if (z.minZ > reach_) break;
        busy = busy || z.maxZ >= runnerZ;
    }
    // Only the strip newly reached this frame is searched for bills.
    if (!busy && reach_ > before) {
        sight_.looseBills(before, reach_, met_);
        busy = !met_.empty();
    }
    if (busy) {
        empty_ = 0.0f;
        return;
    }
    if (empty_ == 0.0f) emptyZ_ = frontZ;
    empty_ += frameTime;
    if (empty_ > longest_) {
        longest_ = empty_;
        longestZ_ = emptyZ_;
    }
}
