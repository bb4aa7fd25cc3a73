#include "bot/BotPlanner.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBillHalf = 0.4f;          // half the width of a carried bill
constexpr float kObstacleMargin = 0.35f;   // the row's sway around the hand
constexpr float kPickReach = 0.75f;        // a carried bill this close to a loose one takes it
constexpr float kTravelCost = 0.15f;       // per unit of hand travel
constexpr float kStayBonus = 0.4f;         // keeps the choice from flickering

}  // namespace

float BotPlanner::windowEnd(const BotView& v) {
    const float t = std::clamp(v.followFactor, 0.05f, 1.0f);
    const float lagPerBill = (1.0f / t - 1.0f) * v.frameTime + v.frameTime;
    return v.runnerZ + 0.5f + static_cast<float>(std::max(v.carried - 1, 0)) * (0.5f + v.speed * lagPerBill);
}

float BotPlanner::target(const BotView& v, const std::vector<BotZone>& zones, const std::vector<BotBill>& bills) {
    const float lane = v.laneHalfWidth;
    const float step = 2.0f * lane / static_cast<float>(kSteps - 1);
    auto xAt = [&](int i) { return -lane + step * static_cast<float>(i); };
    const float near = v.runnerZ - 1.0f;
    const float end = windowEnd(v);
    const float far = end + kLookAhead;
    // Things beyond the window count less: the hand has time to come back for them.
    auto weight = [&](float z) { return z <= end ? 1.0f : 0.5f; };

    for (int i = 0; i < kSteps; ++i) {
        score_[i] = -kTravelCost * std::fabs(xAt(i) - v.handX) + (std::fabs(xAt(i) - previous_) < step ? kStayBonus : 0.0f);
        blocked_[i] = false;
    }
    for (const BotZone& z : zones) {
        if (z.minZ > far) break;
        if (z.maxZ < near) continue;
        const bool body = z.kind == BotZone::BodyOnly;
        if (body && z.minZ > v.runnerZ + 3.0f) continue;
        for (int i = 0; i < kSteps; ++i) {
            const float x = xAt(i);
            switch (z.kind) {
                case BotZone::Obstacle:
                case BotZone::BodyOnly:
                    if (x > z.minX - kBillHalf - kObstacleMargin && x < z.maxX + kBillHalf + kObstacleMargin)
                        blocked_[i] = true;
                    break;
                case BotZone::Upgrade:
                    if (x > z.minX - 0.2f && x < z.maxX + 0.2f) score_[i] += 3.0f * v.upgradeGain * weight(z.minZ);
                    break;
                case BotZone::Downgrade:
                    if (x > z.minX - kBillHalf - 0.3f && x < z.maxX + kBillHalf + 0.3f)
                        score_[i] -= (4.0f * v.downgradeLoss + 1.0f) * weight(z.minZ);
                    break;
            }
        }
    }
    for (const BotBill& b : bills) {
        if (b.z < v.runnerZ || b.z > far) continue;
        // Bills about to fall behind the row's reach count most.
        const float urgency = 1.0f + std::max(0.0f, 1.0f - (b.z - v.runnerZ) / std::max(end - v.runnerZ, 1.0f));
        const int lo = std::max(0, static_cast<int>(std::ceil((b.x - kPickReach + lane) / step)));
        const int hi = std::min(kSteps - 1, static_cast<int>(std::floor((b.x + kPickReach + lane) / step)));
        for (int i = lo; i <= hi; ++i) score_[i] += b.value * urgency * weight(b.z);
    }

    // Only what the hand can reach without crossing a blocked x; from a blocked x, anywhere free.
    const int here = std::clamp(static_cast<int>(std::lround((v.handX + lane) / step)), 0, kSteps - 1);
    int lo = here, hi = here;
    if (!blocked_[here]) {
        while (lo > 0 && !blocked_[lo - 1]) --lo;
        while (hi < kSteps - 1 && !blocked_[hi + 1]) ++hi;
    } else {
        lo = 0;
        hi = kSteps - 1;
    }
    int best = -1;
    for (int i = lo; i <= hi; ++i) {
        if (blocked_[i]) continue;
        if (best < 0 || score_[i] > score_[best]) best = i;
    }
    previous_ = best < 0 ? v.handX : xAt(best);
    return previous_;
}
