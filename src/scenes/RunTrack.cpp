/*
 * Builds the run's track under one "Track" object: water, road, kerbs, pillars and start line,
 * then passes the length on to the scenery. The long pieces share one centre and one length worked
 * out from the level's length, so they stay aligned when it changes.
 */
#include "content/LevelGeometry.h"
#include "run/RunLook.h"
#include "scenes/RunParts.h"

namespace {

using glm::vec3;
using ts::MeshShape;

constexpr float kBehindStart = 16.0f;
constexpr float kPastFinish = 30.0f;

}  // namespace

void buildTrack(float trackLength) {
    ts::GameObject& root = ts::GameObject::create("Track");
    ts::Transform* t = &root.transform();
    // The road reaches behind the start and past the finish: a trackLength of 200 gives from -16,
    // to 230, mid 107 and length 246.
    const float from = -kBehindStart, to = trackLength + kPastFinish;
    const float mid = (from + to) * 0.5f, length = to - from;
    const float w = LevelGeometry::kTrackHalfWidth;

    auto& water = RunLook::mesh("water", t, MeshShape::Box, {0.0f, -3.0f, mid}, {260.0f, 1.0f, length + 200.0f},
                                RunLook::kWater);
    water.getComponent<ts::MeshRenderer>()->castShadow = false;
    auto& road = RunLook::mesh("road", t, MeshShape::Box, {0.0f, -0.5f, mid}, {2.0f * w, 1.0f, length},
                               RunLook::kRoad);
    auto& roadLook = road.getComponent<ts::MeshRenderer>()->material();
    roadLook.texture = "grid";
    // The repeat count grows with the length, so the grid keeps its cell size on tracks of
    // different lengths.
    roadLook.textureScale = {3.0f, length / 2.4f};
    for (float side : {-1.0f, 1.0f})
        RunLook::mesh("kerb", t, MeshShape::RoundedBox, {side * (w + 0.15f), 0.1f, mid}, {0.3f, 0.5f, length},
                      RunLook::kKerb);
    // Pillars under the road, one every 12 units, so the track reads as a bridge over water.
    for (float z = from + 6.0f; z < to; z += 12.0f)
        for (float side : {-1.0f, 1.0f})
            RunLook::mesh("pillar", t, MeshShape::Cylinder, {side * (w - 0.9f), -2.0f, z}, {0.9f, 3.0f, 0.9f},
                          {0.82f, 0.80f, 0.92f, 1.0f});

    // The road's top is at y 0 and this box fills 0 to 0.01, just enough to keep the two surfaces
    // from flickering.
    auto& start = RunLook::mesh("startLine", t, MeshShape::Box, {0.0f, 0.005f, 1.6f}, {2.0f * w, 0.01f, 0.8f},
                                RunLook::kWhite);
    auto& startLook = start.getComponent<ts::MeshRenderer>()->material();
    startLook.texture = "checker";
    startLook.textureScale = {12.0f, 1.4f};
    buildScenery(trackLength);
}
