/*
 * Checks the layout of a level that has been read and appends a readable fault for each problem,
 * leaving the level unchanged. Each item is first placed at rest and after every move of its
 * cycle, and tested against the lane, the start and the finish. Then the resting footprints are
 * compared with each other for overlaps. Items that share a source, such as the bills of one grid,
 * are reported together so that one mistake doesn't flood the list.
 */
#include "scenes/LevelChecks.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "scenes/LevelGeometry.h"

namespace {

using namespace LevelGeometry;

// Prints two decimals and strips what isn't needed: 2.50 becomes "2.5" and 3.00 becomes "3". The
// decimal point stops the stripping, so 10.00 gives "10" and not "1". A tiny negative such as
// -0.001 would end as "-0" and is turned into "0".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// A footprint seen from above, with no height. The item index is kept because sorting the boxes
// loses their original order.
struct Box {
    float minX, maxX, minZ, maxZ;
    size_t item;
};

Box boxAt(const TrackItem& it, float x, float z, size_t index) {
    return {x - it.width * 0.5f, x + it.width * 0.5f, z - it.depth * 0.5f, z + it.depth * 0.5f, index};
}

// Where the object stands at rest and after each move of one cycle (the cycle stops at an
// explode). Returns the offset left after a full cycle.
glm::vec3 waypoints(const TrackItem& it, std::vector<glm::vec3>& out) {
    glm::vec3 p(it.x, 0.0f, it.z);
    out.assign(1, p);
    for (const TrackMotion& m : it.phases) {
        // An explode ends the motion for good, so no offset can build up and the drift is zero
        // whatever the earlier moves were.
        if (m.mode == 2) return glm::vec3(0.0f);
        if (m.mode == 1) {
            p += m.vector;
            out.push_back(p);
        }
    }
    return p - glm::vec3(it.x, 0.0f, it.z);
}

// Reports at most one place fault per item: the first bad position ends the check, and the drift
// and timing tests run only when all positions fit.
void checkPlace(const TrackItem& it, float trackLength, std::vector<LevelFault>& faults) {
    std::vector<glm::vec3> points;
    const glm::vec3 drift = waypoints(it, points);
    const char* what = trackItemTypeName(it.type);
    for (size_t i = 0; i < points.size(); ++i) {
        const Box b = boxAt(it, points[i].x, points[i].z, 0);
        const std::string when = i == 0 ? "" : " after move " + std::to_string(i);
        // The small tolerance lets an item that stands exactly on the lane's edge pass despite
        // float rounding.
        if (b.minX < -kLaneHalfWidth - 1e-4f || b.maxX > kLaneHalfWidth + 1e-4f) {
            faults.push_back({it.line, std::string(what) + " outside the lane" + when + ": it spans x " + num(b.minX) +
                                           " to " + num(b.maxX) + ", the lane is " + num(-kLaneHalfWidth) + " to " +
                                           num(kLaneHalfWidth)});
            return;
        }
        if (b.minZ < kStartClear - 1e-4f) {
            faults.push_back({it.line, std::string(what) + " too near the start" + when + ": it begins at z " +
                                           num(b.minZ) + ", the track is clear up to z " + num(kStartClear)});
            return;
        }
        if (b.maxZ > trackLength - kFinishClear + 1e-4f) {
            faults.push_back({it.line, std::string(what) + " beyond the finish" + when + ": it reaches z " +
                                           num(b.maxZ) + ", objects must end by z " +
                                           num(trackLength - kFinishClear) + " (trackLength " + num(trackLength) +
                                           ")"});
            return;
        }
    }
    // Moves of +2 and -1.5 along x leave 0.5 after each cycle, so the item would creep away from
    // the places checked above.
    if (glm::length(drift) > 1e-3f)
        faults.push_back({it.line, std::string(what) + " drifts by [" + num(drift.x) + ", " + num(drift.y) + ", " +
                                       num(drift.z) + "] every cycle: its moves must add up to zero, or end with "
                                       "an explode phase"});
    // Adds up times and delays to catch a repeating cycle in which no time passes. One that
    // reaches an explode is exempt, because it doesn't repeat.
    float cycle = 0.0f;
    bool stops = false;
    for (const TrackMotion& m : it.phases) {
        if (m.mode == 2) {
            stops = true;
            break;
        }
        cycle += m.time + m.delay;
    }
    if (!it.phases.empty() && !stops && cycle <= 0.0f)
        faults.push_back({it.line, std::string(what) + " has a motion cycle that takes no time"});
}

// Sorts the boxes by near edge so that each one is compared only with those that begin before it
// ends. Once a box begins too far along, all later ones do too and the inner loop can stop. Only
// resting positions count; moving items may cross each other's path.
void checkOverlaps(const std::vector<TrackItem>& items, std::vector<LevelFault>& faults) {
    std::vector<Box> boxes;
    boxes.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) boxes.push_back(boxAt(items[i], items[i].x, items[i].z, i));
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.minZ < b.minZ; });
    constexpr float kTouch = 0.01f;  // objects may touch, not overlap
    std::set<std::pair<int, int>> told;  // one fault per pair of source objects
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size() && boxes[j].minZ < boxes[i].maxZ - kTouch; ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // The difference is the width the two boxes share, negative when they are apart. Spans
            // -1 to 0.5 and 0.4 to 1 share 0.1, which is more than a touch.
            if (std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) <= kTouch) continue;
            const TrackItem* first = &items[a.item];
            const TrackItem* second = &items[b.item];
            // Putting the lower source first makes the pairs (2, 5) and (5, 2) one key in the set.
            // It also puts the fault on the later object's line, with the earlier one named in the
            // text.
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
    // Reached only by a value outside the enumerators, so a message can still be formed.
    return "object";
}

void checkLevelLayout(const LevelFile& level, std::vector<LevelFault>& faults) {
    std::set<int> misplaced;  // a line or grid reports its first misplaced bill only
    for (const TrackItem& it : level.items) {
        if (misplaced.count(it.source)) continue;
        // checkPlace returns nothing, so a grown fault list is the sign that this item was
        // misplaced.
        const size_t before = faults.size();
        checkPlace(it, level.trackLength, faults);
        if (faults.size() > before) misplaced.insert(it.source);
    }
    // Runs over all items, the misplaced ones included, so a single pass shows both kinds of
    // fault.
    checkOverlaps(level.items, faults);
}
