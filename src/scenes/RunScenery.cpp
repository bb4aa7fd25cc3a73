#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/render/ModelRegistry.h"
#include "run/RunLook.h"
#include "scenes/RunParts.h"

namespace {

using glm::vec3;
using glm::vec4;
using ts::MeshShape;

// The shores on both sides of the water, far enough out that a phone held upright sees
// them only near the horizon while a wide window sees them beside the road.
constexpr float kShoreEdge = 26.0f;
constexpr float kShoreWidth = 80.0f;
constexpr float kShoreTop = -1.6f;
constexpr float kBehind = 50.0f, kAhead = 140.0f;  // beyond the road's ends, into the fog
constexpr float kBlockEvery = 18.0f, kTreeEvery = 7.0f;
// The factory stands on its island left of the start: its view looks across this stretch of
// the left shore, which keeps to grass and low blocks so nothing crowds the factory.
constexpr float kFactoryFrom = -25.0f, kFactoryTo = 35.0f;

const vec4 kGrass{0.62f, 0.82f, 0.55f, 1.0f};
const vec4 kQuay{0.93f, 0.89f, 0.80f, 1.0f};
const vec4 kGlass{0.58f, 0.74f, 0.94f, 1.0f};
const vec4 kTrunk{0.55f, 0.40f, 0.30f, 1.0f};
const vec4 kRoof{0.58f, 0.56f, 0.66f, 1.0f};
const vec4 kWhite{1.0f};
const vec4 kLeaves[] = {{0.36f, 0.70f, 0.40f, 1.0f}, {0.46f, 0.78f, 0.42f, 1.0f}};
constexpr const char* kLowFlats = "scenery:flats";
constexpr const char* kTower = "scenery:tower";
constexpr const char* kTree = "scenery:tree";
// Soft pastels next to the road's lilac and the kerb's pink.
const vec4 kWalls[] = {{0.98f, 0.82f, 0.72f, 1.0f}, {0.80f, 0.85f, 0.98f, 1.0f}, {0.99f, 0.93f, 0.76f, 1.0f},
                       {0.76f, 0.90f, 0.86f, 1.0f}, {0.94f, 0.79f, 0.88f, 1.0f}, {0.86f, 0.83f, 0.96f, 1.0f}};

// The same layout on every run and platform: an integer hash, not the game's random numbers
// (which the seed and the run's own draws own).
float hash01(uint32_t i, uint32_t salt) {
    uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}
float between(float lo, float hi, uint32_t i, uint32_t salt) { return lo + (hi - lo) * hash01(i, salt); }

ts::GameObject& part(const char* name, ts::Transform* parent, MeshShape shape, vec3 pos, vec3 size, vec4 color,
                     vec3 euler = vec3(0.0f)) {
    ts::GameObject& go = RunLook::mesh(name, parent, shape, pos, size, color, euler);
    go.getComponent<ts::MeshRenderer>()->castShadow = false;  // far away: not worth a shadow each
    return go;
}

// One object each, so a shore of them stays a few hundred instances. Slot 0 takes the
// renderer's colour (walls, leaves); the other slots keep the part's own.
ts::ModelPart modelPart(ts::PartShape shape, vec3 pos, vec3 size, vec4 color, int slot) {
    ts::ModelPart p;
    p.shape = shape;
    p.position = pos;
    p.size = size;
    p.color = color;
    p.materialSlot = slot;
    return p;
}

// A block of flats one metre each way, standing on its base: walls, a band of windows per
// floor, a roof. Low blocks and towers have their own count of floors, so the bands keep about
// a storey's height when the block is stretched to its size.
ts::ModelDef flats(int floors) {
    ts::ModelDef d;
    d.parts.push_back(modelPart(ts::PartShape::Box, {0.0f, 0.5f, 0.0f}, vec3(1.0f), kWhite, 0));
    const float storey = 1.0f / static_cast<float>(floors + 1);
    for (int f = 0; f < floors; ++f)
        d.parts.push_back(modelPart(ts::PartShape::Box, {0.0f, storey * (static_cast<float>(f) + 0.8f), 0.0f},
                                    {1.02f, storey * 0.38f, 1.02f}, kGlass, 1));
    d.parts.push_back(modelPart(ts::PartShape::Box, {0.0f, 1.0f, 0.0f}, {1.05f, 0.04f, 1.05f}, kRoof, 1));
    return d;
}

// A tree two metres across and about three tall: a trunk and a faceted crown.
ts::ModelDef tree() {
    ts::ModelDef d;
    ts::ModelPart trunk = modelPart(ts::PartShape::Cylinder, {0.0f, 0.6f, 0.0f}, {0.35f, 1.2f, 0.35f}, kTrunk, 1);
    trunk.segments = 6;
    ts::ModelPart crown = modelPart(ts::PartShape::Sphere, {0.0f, 2.1f, 0.0f}, {2.0f, 2.2f, 2.0f}, kWhite, 0);
    crown.segments = 7;
    crown.faceted = true;
    d.parts = {trunk, crown};
    return d;
}

void registerModels() {
    const std::pair<const char*, ts::ModelDef (*)()> models[] = {
        {kLowFlats, [] { return flats(3); }}, {kTower, [] { return flats(7); }}, {kTree, tree}};
    for (const auto& [name, make] : models)
        if (!ts::ModelRegistry::find(name)) ts::ModelRegistry::add(name, make());
}

ts::GameObject& placed(const char* model, ts::Transform* parent, vec3 pos, vec3 size, vec4 color) {
    ts::GameObject& go = part(model, parent, MeshShape::Model, pos, size, color);
    go.getComponent<ts::MeshRenderer>()->model = model;
    return go;
}

// A block of flats; a bank now and then shows a gold coin to the road.
void building(ts::Transform* parent, float side, float x, float z, float height, uint32_t i) {
    const float w = between(6.0f, 9.0f, i, 1), d = between(6.0f, 10.0f, i, 2);
    placed(height > 14.0f ? kTower : kLowFlats, parent, {x, kShoreTop, z}, {w, height, d},
           kWalls[i % std::size(kWalls)]);
    if (i % 5 == 2)
        part("bankCoin", parent, MeshShape::Cylinder, {x, kShoreTop + height + 2.2f, z}, {3.0f, 0.4f, 3.0f},
             RunLook::kGold, {0.0f, 0.0f, 90.0f * side});
}

void tree(ts::Transform* parent, float x, float z, uint32_t i) {
    placed(kTree, parent, {x, kShoreTop, z}, vec3(between(0.8f, 1.2f, i, 3)), kLeaves[i % 2]);
}

}  // namespace

void buildScenery(float trackLength) {
    registerModels();
    ts::GameObject& root = ts::GameObject::create("Scenery");
    ts::Transform* t = &root.transform();
    const float from = -kBehind, to = trackLength + kAhead, mid = (from + to) * 0.5f, length = to - from;
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t salt = side < 0.0f ? 0u : 1000u;
        part("shore", t, MeshShape::Box, {side * (kShoreEdge + kShoreWidth * 0.5f), kShoreTop - 0.5f, mid},
             {kShoreWidth, 1.0f, length}, kGrass);
        part("quay", t, MeshShape::Box, {side * (kShoreEdge + 1.5f), kShoreTop - 0.45f, mid}, {3.0f, 1.0f, length},
             kQuay);
        auto byFactory = [side](float z) { return side < 0.0f && z > kFactoryFrom && z < kFactoryTo; };
        uint32_t n = salt;
        for (float z = from; z < to; z += kTreeEvery, ++n)
            if (!byFactory(z) && hash01(n, 4) < 0.8f)
                tree(t, side * between(kShoreEdge + 4.0f, kShoreEdge + 6.0f, n, 5), z + between(-2, 2, n, 6), n);
        for (float z = from; z < to; z += kBlockEvery, ++n) {
            const bool nearFactory = byFactory(z);
            if (!nearFactory)
                building(t, side, side * between(kShoreEdge + 12.0f, kShoreEdge + 15.0f, n, 7), z,
                         between(5.0f, 13.0f, n, 8), n);
            building(t, side, side * between(kShoreEdge + 26.0f, kShoreEdge + 32.0f, n, 9), z + kBlockEvery * 0.5f,
                     between(nearFactory ? 8.0f : 12.0f, nearFactory ? 14.0f : 30.0f, n, 10), n + 500u);
        }
    }
}
