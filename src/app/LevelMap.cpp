#include "app/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "bot/FreshGame.h"
#include "core/Tags.h"
#include "platform/render/Camera.h"
#include "content/LevelGeometry.h"
#include "run/LevelLayout.h"
#include "run/RunLook.h"
#include "platform/SceneManager.h"

namespace {

// Straight down from far away through a narrow lens: next to parallel, so a footprint keeps
// its size whatever its height, and the fog never reaches the ground.
constexpr float kEyeHeight = 400.0f;
constexpr float kOverlayHeight = 3.2f;     // above the tallest thing on the track
constexpr float kHandScoreEvery = 40.0f;   // units of track between two hand-score tags
constexpr float kRulerEvery = 10.0f;
const glm::vec4 kPathColor{0.10f, 0.11f, 0.22f, 1.0f};
const glm::vec4 kStageColor{1.0f, 0.72f, 0.10f, 1.0f};

// Looking down (-y) with +z to the right of the picture and -x up: a map that reads like a
// line of text. Labels take the same turn, so they read upright.
glm::quat mapTurn() {
    return glm::quat_cast(glm::mat3(glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::vec3(0, -1, 0)));
}

ts::GameObject& flat(const std::string& name, glm::vec3 at, glm::vec2 size, float yawDegrees, glm::vec4 color) {
    ts::GameObject& go = RunLook::mesh(name, nullptr, ts::MeshShape::Box, at, {size.x, 0.02f, size.y}, color,
                                       {0.0f, yawDegrees, 0.0f});
    auto* r = go.getComponent<ts::MeshRenderer>();
    r->material().unlit = true;
    r->castShadow = false;
    return go;
}

void tag(const std::string& text, float x, float z, float size) {
    ts::TextLabel& label = RunLook::worldText("mapTag", nullptr, text, {x, kOverlayHeight + 0.1f, z}, size,
                                              RunLook::kWhite);
    label.gameObject().transform().setRotation(mapTurn());
}

void drawPath(const std::vector<BotPathPoint>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 a{path[i - 1].x, path[i - 1].z}, b{path[i].x, path[i].z};
        const float length = glm::distance(a, b);
        if (length < 1e-3f) continue;
        const glm::vec2 mid = (a + b) * 0.5f;
        const float yaw = glm::degrees(std::atan2(b.x - a.x, b.y - a.y));
        flat("botPath", {mid.x, kOverlayHeight, mid.y}, {0.16f, length + 0.08f}, yaw, kPathColor);
    }
    if (path.empty()) return;
    const auto score = [](const BotPathPoint& p) {
        flat("botScoreDot", {p.x, kOverlayHeight, p.z}, {0.45f, 0.45f}, 45.0f, kPathColor);
        tag(std::to_string(static_cast<long long>(p.handScore)), p.x - 0.8f, p.z, 90.0f);
    };
    // The hand score each time the runner first passes a mark, and at the finish line.
    float mark = kHandScoreEvery;
    for (const BotPathPoint& p : path) {
        if (p.z < mark) continue;
        while (mark <= p.z) mark += kHandScoreEvery;
        if (path.back().z - p.z < kHandScoreEvery * 0.3f) break;  // the finish's own tag is close
        score(p);
    }
    score(path.back());
}

// Gates, cards and hands stand edge-on to a view from above: their footprints, as the
// checker measures them, lie under them in their own colours.
void drawFootprints(const LevelFile& level) {
    static const struct {
        TrackItemType type;
        glm::vec4 color;
    } kLooks[] = {{TrackItemType::UpgradeGate, RunLook::kUpgradePanel},
                  {TrackItemType::DowngradeGate, RunLook::kDowngradePanel},
                  {TrackItemType::Atm, {0.20f, 0.45f, 0.90f, 0.45f}},
                  {TrackItemType::Card, {0.12f, 0.25f, 0.70f, 0.45f}},
                  {TrackItemType::Hand, {0.95f, 0.55f, 0.35f, 0.45f}}};
    for (const TrackItem& item : level.items)
        for (const auto& look : kLooks)
            if (item.type == look.type)
                flat("footprint", {item.x, 0.03f, item.z}, {item.width, item.depth}, 0.0f, look.color);
}

void drawMarks(const LevelFile& level) {
    const float edge = LevelGeometry::kTrackHalfWidth + 0.9f;
    for (float z = 0.0f; z <= level.trackLength + 4.0f; z += kRulerEvery) tag(std::to_string(static_cast<int>(z)), edge, z, 55.0f);
    for (size_t i = 0; i < level.stageEnds.size(); ++i) {
        const float z = level.stageEnds[i];
        flat("stageEndMark", {0.0f, kOverlayHeight - 0.1f, z}, {2.0f * LevelGeometry::kTrackHalfWidth, 0.22f}, 0.0f,
             kStageColor);
        tag("stage " + std::to_string(i + 2), -edge, z, 60.0f);
    }
    tag("start", -edge, 0.0f, 60.0f);
    tag("finish", -edge, level.trackLength + 4.0f, 60.0f);
}

// The game's views and screens have no place on a map.
void clearView(ts::Engine& engine) {
    if (ts::GameObject* canvas = engine.scenes().findByName("Canvas")) canvas->setActive(false);
}

ts::Camera* mapCamera(ts::Engine& engine) {
    ts::GameObject* go = engine.scenes().findWithTag(Tags::MainCamera);
    if (!go) return nullptr;
    // Out of its rig, which would follow the runner.
    go->transform().setParent(nullptr);
    go->transform().setRotation(mapTurn());
    auto* lens = go->getComponent<ts::Camera>();
    if (!lens) return nullptr;
    lens->fieldOfView = glm::degrees(2.0f * std::atan(LevelMapLayout::kStripHalfWidth / kEyeHeight));
    lens->nearClip = kEyeHeight - 120.0f;
    lens->farClip = kEyeHeight + 20.0f;
    lens->fogStart = lens->fogEnd = 1e6f;
    return lens;
}

}  // namespace

LevelMapLayout::LevelMapLayout(float trackLength) {
    const float span = kBehindStart + trackLength + kPastTrack;
    strips_ = std::max(1, static_cast<int>(std::ceil(span / kStripLength)));
}

int LevelMapLayout::stripWidth() const { return static_cast<int>(kStripLength * kPixelsPerUnit); }
int LevelMapLayout::stripHeight() const { return static_cast<int>(2.0f * kStripHalfWidth * kPixelsPerUnit); }
int LevelMapLayout::height() const { return strips_ * stripHeight() + (strips_ - 1) * kGap; }

glm::ivec2 LevelMapLayout::pixelOf(float x, float z) const {
    const int strip = std::clamp(static_cast<int>(std::floor((z + kBehindStart) / kStripLength)), 0, strips_ - 1);
    const float column = (z - stripStartZ(strip)) * kPixelsPerUnit;
    const float fromTop = static_cast<float>(strip * (stripHeight() + kGap)) + (x + kStripHalfWidth) * kPixelsPerUnit;
    return {static_cast<int>(std::floor(column)), height() - 1 - static_cast<int>(std::floor(fromTop))};
}

bool drawLevelMap(const std::string& levelsDir, int index, const std::string& contentDir,
                  const std::vector<BotPathPoint>& path, const OffscreenPicture& draw, ts::Pixels& out,
                  std::string& error) {
    FreshGame game(levelsDir, index, contentDir);
    ts::Engine& engine = game.engine();
    engine.frame(1.0f / 60.0f);  // the level placed and fitted, every start moment run
    const LevelLayout* placed = engine.scenes().findObjectOfType<LevelLayout>();
    ts::Camera* lens = mapCamera(engine);
    if (!placed || !placed->file || !lens) {
        error = "the game scene holds no level to draw";
        return false;
    }
    const LevelFile& level = *placed->file;
    clearView(engine);
    drawFootprints(level);
    drawPath(path);
    drawMarks(level);

    const LevelMapLayout layout(level.trackLength);
    out.width = layout.width();
    out.height = layout.height();
    out.channels = 4;
    out.data.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    ts::Pixels strip;
    for (int s = 0; s < layout.strips(); ++s) {
        const float middle = layout.stripStartZ(s) + LevelMapLayout::kStripLength * 0.5f;
        lens->transform().setPosition({0.0f, kEyeHeight, middle});
        if (!draw(engine, layout.stripWidth(), layout.stripHeight(), strip, error)) return false;
        // Strip s from the top; both pictures hold their rows bottom first.
        const int bottom = out.height - (s + 1) * layout.stripHeight() - s * LevelMapLayout::kGap;
        // The last strip ends with the map; beyond it stays blank.
        const float left = level.trackLength + LevelMapLayout::kPastTrack - layout.stripStartZ(s);
        const int columns = std::min(strip.width, static_cast<int>(left * LevelMapLayout::kPixelsPerUnit));
        for (int row = 0; row < strip.height; ++row)
            std::memcpy(out.at(0, bottom + row), strip.at(0, row), static_cast<size_t>(columns) * 4);
    }
    return true;
}
