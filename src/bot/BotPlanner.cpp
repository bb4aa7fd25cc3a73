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
    const float far = std::min(end + kLookAhead, v.sightZ);
    // Things beyond the window count less: the hand has time to come back for them.
    auto weight = [&](float z) { return z <= end ? 1.0f : 0.5f; };

    for (int i = 0; i < kSteps; ++i) {
        score_[i] = -kTravelCost * std::fabs(xAt(i) - v.handX) + (std::fabs(xAt(i) - previous_) < step ? kStayBonus : 0.0f);
        blocked_[i] = false;
    }
    // Money banked early misses the gates still ahead.
    float lastUpgrade = -1e9f;
    for (const BotZone& z : zones)
        if (z.kind == BotZone::Upgrade && z.minZ <= v.sightZ) lastUpgrade = std::max(lastUpgrade, z.minZ);
    // Bill i of the row crosses z at about runnerZ + 0.5 + i x spacing; an obstacle there cuts
    // the row at that bill and costs every bill beyond it, the runner's own bump costs most.
    const float spacing = v.carried > 1 ? (end - v.runnerZ - 0.5f) / static_cast<float>(v.carried - 1) : 1.0f;
    auto cutCost = [&](float z) {
        if (z < v.runnerZ + 1.5f) return 1000.0f;
        const float i = std::max(0.0f, (z - v.runnerZ - 0.5f) / spacing);
        return 50.0f + 10.0f * std::max(0.0f, static_cast<float>(v.carried) - i + 1.0f);
    };
    // Only the outermost bill goes into an ATM: once the front of the row is past one, a
    // bill touching it cuts the row there like an obstacle.
    const float front = v.runnerZ + 0.5f * static_cast<float>(v.carried);
    for (const BotZone& z : zones) {
        if (z.minZ > far) break;
        if (z.maxZ < near) continue;
        const bool body = z.kind == BotZone::BodyOnly;
        if (body && z.minZ > v.runnerZ + 3.0f) continue;
        const BotZone::Kind kind = z.kind == BotZone::Bank && z.minZ < front ? BotZone::Obstacle : z.kind;
        const float cost = body ? 1000.0f : cutCost(std::max(z.minZ, v.runnerZ));
        for (int i = 0; i < kSteps; ++i) {
            const float x = xAt(i);
            switch (kind) {
                case BotZone::Obstacle:
                case BotZone::BodyOnly:
                    if (x > z.minX - kBillHalf - kObstacleMargin && x < z.maxX + kBillHalf + kObstacleMargin) {
                        blocked_[i] = true;
                        score_[i] -= cost;
                    }
                    break;
                case BotZone::Upgrade:
                    if (x > z.minX - 0.2f && x < z.maxX + 0.2f) score_[i] += 3.0f * v.upgradeGain * weight(z.minZ);
                    break;
                case BotZone::Bank:
                    if (x > z.minX - kBillHalf - 0.2f && x < z.maxX + kBillHalf + 0.2f)
                        score_[i] -= (lastUpgrade > z.maxZ ? 3.0f * v.upgradeGain : 0.2f) * weight(z.minZ);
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

    // Sweeping the row through a blocked x on the way costs a few bills there.
    const int here = std::clamp(static_cast<int>(std::lround((v.handX + lane) / step)), 0, kSteps - 1);
    int best = here;
    float bestValue = score_[here];
    for (int dir = -1; dir <= 1; dir += 2) {
        float crossing = 0.0f;
        for (int i = here + dir; i >= 0 && i < kSteps; i += dir) {
            if (blocked_[i]) crossing = std::max(crossing, -0.3f * score_[i]);
            const float value = score_[i] - (blocked_[i] ? 0.0f : crossing);
            if (value > bestValue) {
                best = i;
                bestValue = value;
            }
        }
    }
    previous_ = xAt(best);
    return previous_;
}
