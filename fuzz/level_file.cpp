// Level files (docs/levels.md). A level the reader accepts must be playable where the format
// promises: every object's footprint inside the lane (x -3..3) and on the track (from z 4 to
// 2 units before trackLength) at rest and all along its motion cycle. The check below walks
// the cycle on its own, easing curves included (some overshoot their target), and turns
// about the vertical axis (a turning card sweeps more of the lane than a standing one).
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/LevelGeometry.h"
#include "content/LevelReader.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Ease.h"

namespace {

using namespace LevelGeometry;

constexpr float kSlack = 1e-3f;
constexpr int kSamples = 256;
constexpr float kPi = 3.14159265f;

std::string where(const TrackItem& it) { return "line " + std::to_string(it.line); }

// Half extents across and along the track of the footprint turned by `yawDegrees`.
glm::vec2 turned(const TrackItem& it, float yawDegrees) {
    const float a = yawDegrees * kPi / 180.0f;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    return {0.5f * (it.width * c + it.depth * s), 0.5f * (it.width * s + it.depth * c)};
}

void inside(const LevelFile& level, const TrackItem& it, glm::vec3 p, glm::vec2 half, const char* when) {
    const bool inLane = p.x - half.x >= -kLaneHalfWidth - kSlack && p.x + half.x <= kLaneHalfWidth + kSlack;
    const bool onTrack = p.z - half.y >= kStartClear - kSlack && p.z + half.y <= level.trackLength - kFinishClear + kSlack;
    fuzz::check(inLane, "accepted level: object at " + where(it) + " leaves the lane " + when + " (x " +
                            std::to_string(p.x - half.x) + " to " + std::to_string(p.x + half.x) + ")");
    fuzz::check(onTrack, "accepted level: object at " + where(it) + " leaves the track " + when + " (z " +
                             std::to_string(p.z - half.y) + " to " + std::to_string(p.z + half.y) + ")");
}

// The lowest and highest value the ease takes on the way.
glm::vec2 easeRange(ts::Ease e) {
    glm::vec2 r(0.0f, 1.0f);
    for (int i = 0; i <= kSamples; ++i) {
        const float v = ts::evaluateEase(e, static_cast<float>(i) / kSamples);
        r = {std::min(r.x, v), std::max(r.y, v)};
    }
    return r;
}

void checkCycle(const LevelFile& level, const TrackItem& it) {
    float netYaw = 0.0f;
    for (const TrackMotion& m : it.phases) {
        if (m.mode == 2) break;
        if (m.mode == 0) netYaw += m.vector.y;
    }
    // A cycle that does not end square keeps turning the object further: in the long run it
    // stands at every angle, wherever it is.
    const float offSquare = std::fabs(std::remainder(netYaw, 180.0f));
    const bool everyAngle = offSquare > kSlack;
    const float radius = 0.5f * std::sqrt(it.width * it.width + it.depth * it.depth);
    auto footprint = [&](float yaw) { return everyAngle ? glm::vec2(radius) : turned(it, yaw); };

    glm::vec3 p(it.x, 0.0f, it.z);
    float yaw = 0.0f;
    inside(level, it, p, footprint(yaw), "at rest");
    for (const TrackMotion& m : it.phases) {
        if (m.mode == 2) break;
        const glm::vec2 range = easeRange(m.ease);
        for (int i = 0; i <= kSamples; ++i) {
            const float e = range.x + (range.y - range.x) * static_cast<float>(i) / kSamples;
            if (m.mode == 1) inside(level, it, p + m.vector * e, footprint(yaw), "while it moves");
            else inside(level, it, p, footprint(yaw + m.vector.y * e), "while it turns");
        }
        if (m.mode == 1) p += m.vector;
        else yaw += m.vector.y;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    const LevelReadResult r = LevelReader::read(text, "fuzz");
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const LevelFault& f : r.faults) {
        fuzz::check(f.line >= 1 && f.line <= lines, "a fault names line " + std::to_string(f.line) + " of " +
                                                        std::to_string(lines));
        fuzz::check(!f.text.empty(), "a fault without words");
        fuzz::check(fuzz::oneLine(f.text), "a fault spans lines: " + f.text);
    }
    if (!r.ok()) return 0;
    const LevelFile& level = r.level;
    fuzz::check(level.trackLength >= kMinTrack && level.trackLength <= kMaxTrack, "accepted level: bad trackLength");
    fuzz::check(!level.name.empty(), "accepted level without a name");
    for (const float z : level.stageEnds)
        fuzz::check(z > kStartClear && z < level.trackLength, "accepted level: a stage end off the track");
    for (const TrackItem& it : level.items) checkCycle(level, it);
    return 0;
}
