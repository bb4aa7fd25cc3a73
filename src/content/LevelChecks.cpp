/*
 * Tests the layout of a parsed level and appends a fault, with its source line, for what breaks
 * the rules. Each track object is first expanded into the poses of its motion cycle, and their
 * bounding boxes are held in turn against the lane, the start zone and the finish zone. The drift
 * left by one cycle and the time it takes are tested next. Last, the rest positions of all objects
 * are swept in z order for overlaps. Bills made by one line or grid share a source number, which
 * keeps the group from repeating the same fault.
 */
#include "content/LevelChecks.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/LevelGeometry.h"
#include "platform/Ease.h"
#include "platform/ListSort.h"

namespace {

using namespace LevelGeometry;

// Two decimals without trailing zeros, for messages: 2.50 becomes "2.5", 3.00 becomes "3", and a
// tiny negative that rounds to "-0.00" ends as "0".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Extents on the ground; item is the index into the level's items, needed because sorting the
// boxes loses their order.
struct Box {
    float minX, maxX, minZ, maxZ;
    size_t item;
};

Box boxAt(const TrackItem& it, float x, float z, size_t index) {
    return {x - it.width * 0.5f, x + it.width * 0.5f, z - it.depth * 0.5f, z + it.depth * 0.5f, index};
}

// Where an object of the cycle stands and how far its footprint reaches from there.
struct Pose {
    glm::vec3 at;
    glm::vec2 half;  // across, along the track
    std::string when;
};

// The lowest and highest share of its way an ease reaches: back and elastic curves overshoot.
glm::vec2 easeReach(ts::Ease e) {
    constexpr int kSamples = 256;
    glm::vec2 r(0.0f, 1.0f);
    // Both ends are sampled too, and r starts at 0 to 1, so an ease that never overshoots yields
    // exactly that range.
    for (int i = 0; i <= kSamples; ++i) {
        const float v = ts::evaluateEase(e, static_cast<float>(i) / kSamples);
        r = {std::min(r.x, v), std::max(r.y, v)};
    }
    return r;
}

// Half extents of the axis-aligned box around the turned footprint: a card of 2.2 by 0.3 at 90
// degrees has 0.15 across and 1.1 along.
glm::vec2 turnedHalf(const TrackItem& it, float yawDegrees) {
    const float a = glm::radians(yawDegrees);
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    return {0.5f * (it.width * c + it.depth * s), 0.5f * (it.width * s + it.depth * c)};
}

// The rest pose, every move's end and the farthest its ease carries it, and every turn about
// the vertical axis (a turned card is deeper than a standing one). A cycle whose turns do not
// end square keeps turning the object further, so in time it stands at every angle. The cycle
// stops at an explode. Returns the offset left after a full cycle.
glm::vec3 poses(const TrackItem& it, std::vector<Pose>& out) {
    float netYaw = 0.0f;
    for (const TrackMotion& m : it.phases) {
        if (m.mode == 2) break;
        if (m.mode == 0) netYaw += m.vector.y;
    }
    // A rectangle looks the same after a half turn, so turns adding up to 180 or 360 repeat the
    // same footprints. A sum of 90 does not, and every pose then uses the half diagonal both ways,
    // about 1.11 for a card.
    const bool everyAngle = std::fabs(std::remainder(netYaw, 180.0f)) > 1e-3f;
    const glm::vec2 circle(0.5f * std::sqrt(it.width * it.width + it.depth * it.depth));
    auto half = [&](float yaw) { return everyAngle ? circle : turnedHalf(it, yaw); };

    glm::vec3 p(it.x, 0.0f, it.z);
    float yaw = 0.0f;
    out.assign(1, {p, half(yaw), ""});
    int moves = 0;
    for (const TrackMotion& m : it.phases) {
        // An object that explodes never starts a second cycle, so the offset it has by then does
        // not count as drift.
        if (m.mode == 2) return glm::vec3(0.0f);
        const glm::vec2 reach = easeReach(m.ease);
        if (m.mode == 1) {
            const std::string n = std::to_string(++moves);
            // A move is a straight line, so its extremes are enough to bound it. With an ease
            // reaching 1.1, a move of 2 along x is also tested at 2.2, though it ends at 2.
            if (reach.x < 0.0f) out.push_back({p + m.vector * reach.x, half(yaw), " during move " + n});
            if (reach.y > 1.0f) out.push_back({p + m.vector * reach.y, half(yaw), " during move " + n});
            p += m.vector;
            out.push_back({p, half(yaw), " after move " + n});
        } else if (m.mode == 0 && m.vector.y != 0.0f) {
            constexpr int kSteps = 256;
            // The largest extent on each axis over the whole turn, overshoot included; the two
            // maxima may come from different angles. Turns about other axes add no pose.
            glm::vec2 widest(0.0f);
            for (int i = 0; i <= kSteps; ++i)
                widest = glm::max(widest, half(yaw + m.vector.y * glm::mix(reach.x, reach.y, static_cast<float>(i) / kSteps)));
            out.push_back({p, widest, " while it turns"});
            yaw += m.vector.y;
        }
    }
    return p - glm::vec3(it.x, 0.0f, it.z);
}

void checkPlace(const TrackItem& it, float trackLength, std::vector<LevelFault>& faults) {
    std::vector<Pose> points;
    const glm::vec3 drift = poses(it, points);
    const char* what = trackItemTypeName(it.type);
    for (const Pose& pose : points) {
        const float minX = pose.at.x - pose.half.x, maxX = pose.at.x + pose.half.x;
        const float minZ = pose.at.z - pose.half.y, maxZ = pose.at.z + pose.half.y;
        const std::string& when = pose.when;
        // The small tolerance lets an object touch the edge despite float rounding: a card at x
        // 1.9 reaches exactly 3. The first bad pose ends the check.
        if (minX < -kLaneHalfWidth - 1e-4f || maxX > kLaneHalfWidth + 1e-4f) {
            faults.push_back({it.line, std::string(what) + " outside the lane" + when + ": it spans x " + num(minX) +
                                           " to " + num(maxX) + ", the lane is " + num(-kLaneHalfWidth) + " to " +
                                           num(kLaneHalfWidth)});
            return;
        }
        if (minZ < kStartClear - 1e-4f) {
            faults.push_back({it.line, std::string(what) + " too near the start" + when + ": it begins at z " +
                                           num(minZ) + ", the track is clear up to z " + num(kStartClear)});
            return;
        }
        if (maxZ > trackLength - kFinishClear + 1e-4f) {
            faults.push_back({it.line, std::string(what) + " beyond the finish" + when + ": it reaches z " +
                                           num(maxZ) + ", objects must end by z " +
                                           num(trackLength - kFinishClear) + " (trackLength " + num(trackLength) +
                                           ")"});
            return;
        }
    }
    if (glm::length(drift) > 1e-3f)
        faults.push_back({it.line, std::string(what) + " drifts by [" + num(drift.x) + ", " + num(drift.y) + ", " +
                                       num(drift.z) + "] every cycle: its moves must add up to zero, or end with "
                                       "an explode phase"});
    float cycle = 0.0f;
    bool stops = false;
    for (const TrackMotion& m : it.phases) {
        if (m.mode == 2) {
            stops = true;
            break;
        }
        cycle += m.time + m.delay;
    }
    // Without this a cycle of zero-length phases would pass, since its moves can still add up to
    // zero.
    if (!it.phases.empty() && !stops && cycle <= 0.0f)
        faults.push_back({it.line, std::string(what) + " has a motion cycle that takes no time"});
}

void checkOverlaps(const std::vector<TrackItem>& items, std::vector<LevelFault>& faults) {
    std::vector<Box> boxes;
    boxes.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) boxes.push_back(boxAt(items[i], items[i].x, items[i].z, i));
    ts::sortList(boxes, [](const Box& a, const Box& b) { return a.minZ < b.minZ; });
    constexpr float kTouch = 0.01f;  // objects may touch, not overlap
    std::set<std::pair<int, int>> told;  // one fault per pair of source objects
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The boxes are sorted by their near edge, so once one begins beyond the end of box i, no
        // later one can overlap it. Bills 0.4 deep spaced 0.3 apart overlap by 0.1 and are caught.
        for (size_t j = i + 1; j < boxes.size() && boxes[j].minZ < boxes[i].maxZ - kTouch; ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) <= kTouch) continue;
            const TrackItem* first = &items[a.item];
            const TrackItem* second = &items[b.item];
            // Ordering the pair by place in the file gives it one key in told whichever box came
            // first in z, and puts the fault on the later object's line.
            if (second->source < first->source) std::swap(first, second);
            if (!told.insert({first->source, second->source}).second) continue;
            if (first->source == second->source)
                faults.push_back({first->line, "its bills overlap each other: make the spacing at least " +
                                                   num(kBillDepth) + " along and " + num(kBillWidth) + " across"});
            else
                faults.push_back({second->line, std::string(trackItemTypeName(second->type)) + " overlaps the " +
                                                    trackItemTypeName(first->type) + " at line " +
                                                    std::to_string(first->line)});
        }
    }
}

}  // namespace

const char* trackItemTypeName(TrackItemType type) {
    switch (type) {
        case TrackItemType::Bill: return "bill";
        case TrackItemType::UpgradeGate: return "upgradeGate";
        case TrackItemType::DowngradeGate: return "downgradeGate";
        case TrackItemType::Atm: return "atm";
        case TrackItemType::Card: return "card";
        case TrackItemType::Hand: return "hand";
    }
    return "object";
}

void checkLevelLayout(const LevelFile& level, std::vector<LevelFault>& faults) {
    std::set<int> misplaced;  // a line or grid reports its first misplaced bill only
    for (const TrackItem& it : level.items) {
        if (misplaced.count(it.source)) continue;
        // A grown list is how a failed check shows, since checkPlace returns nothing.
        const size_t before = faults.size();
        checkPlace(it, level.trackLength, faults);
        if (faults.size() > before) misplaced.insert(it.source);
    }
    checkOverlaps(level.items, faults);
}
