/*
 * Turns the items of a level file into game objects under one root. Each item goes by its type to
 * a builder that places it at the file's x and z, tags it, and gives it a collision box, a look
 * and the component that drives it. Bills come from the shared prefabs instead, which are
 * registered before the first is placed. Stage ends are a separate list in the file and are added
 * last.
 */
#include "scenes/LevelContent.h"

#include "content/LevelGeometry.h"
#include "core/Tags.h"
#include "run/LevelLayout.h"
#include "run/RunAtm.h"
#include "run/RunLook.h"
#include "run/RunStageEnd.h"
#include "scenes/RunPrefabs.h"
#include "world/AtmEventCheck.h"
#include "world/AtmGetInsideABActivate.h"
#include "world/Traps.h"

namespace {

using glm::vec3;
using glm::vec4;
using RunLook::box;
using ts::MeshShape;

constexpr float kBillHeight = 1.0f;  // bills float at hand height; knocked-off ones land there too

// Track objects are named after their tag.
ts::GameObject& placed(const char* tag, const TrackItem& it, ts::Transform* parent) {
    ts::GameObject& go = ts::GameObject::create(tag, parent);
    go.setTag(tag);
    go.transform().setPosition({it.x, 0.0f, it.z});
    return go;
}

// An arrow sign: a shaft and a chevron, pointing up or down.
void arrow(ts::Transform* parent, const vec3& at, bool up, const vec4& color) {
    ts::GameObject& sign = ts::GameObject::create("arrow", parent);
    sign.transform().setLocalPosition(at);
    ts::Transform* s = &sign.transform();
    // Flips the offsets and the tilt together, so one set of numbers draws both signs. Pointing
    // down, the shaft's centre moves from -0.15 to 0.15 and the head's from 0.2 to -0.2.
    const float dir = up ? 1.0f : -1.0f;
    RunLook::mesh("shaft", s, MeshShape::RoundedBox, {0.0f, -0.15f * dir, 0.0f}, {0.22f, 0.6f, 0.1f}, color);
    for (float side : {-1.0f, 1.0f})
        RunLook::mesh("head", s, MeshShape::RoundedBox, {0.17f * side, 0.2f * dir, 0.0f}, {0.22f, 0.55f, 0.1f}, color,
                      {0.0f, 0.0f, 45.0f * side * dir});
}

void gate(const TrackItem& it, bool up, ts::Transform* parent) {
    ts::GameObject& go = placed(up ? Tags::Change : Tags::ChangeLow, it, parent);
    box(go, {0.0f, 1.2f, 0.0f}, {it.width, 3.0f, LevelGeometry::kGateDepth}, true);
    // Posts and a top bar in white, the panel between them tinted and see-through.
    ts::Transform* t = &go.transform();
    // The posts are 0.2 wide and centred 0.1 inside the edge, so their outer faces end at the
    // item's width. For width 4 the centres are at 1.9 either side, and the 3.6 wide panel fills
    // the gap between the inner faces at 1.8.
    const float half = it.width * 0.5f;
    for (float side : {-1.0f, 1.0f})
        RunLook::mesh("post", t, MeshShape::RoundedBox, {side * (half - 0.1f), 1.15f, 0.0f}, {0.2f, 2.3f, 0.2f},
                      RunLook::kWhite);
    RunLook::mesh("bar", t, MeshShape::RoundedBox, {0.0f, 2.35f, 0.0f}, {it.width, 0.24f, 0.24f}, RunLook::kWhite);
    // The panel's shadow is turned off because a solid shadow would not suit a see-through pane.
    RunLook::mesh("panel", t, MeshShape::Box, {0.0f, 1.15f, 0.0f}, {it.width - 0.4f, 2.1f, 0.05f},
                  up ? RunLook::kUpgradePanel : RunLook::kDowngradePanel)
        .getComponent<ts::MeshRenderer>()
        ->castShadow = false;
    arrow(&go.transform(), {0.0f, 2.95f, 0.0f}, up, up ? RunLook::kUpgradeSign : RunLook::kDowngradeSign);
}

void atm(const TrackItem& it, ts::Transform* parent) {
    ts::GameObject& go = placed(Tags::Atm, it, parent);
    // The scale on the root also applies to its children, so sizes below are given before scaling:
    // the pad's 0.9 comes out as 1.35 on the road.
    go.transform().setLocalScale(vec3(1.5f));
    auto& r = go.addComponent<ts::MeshRenderer>();
    r.shape = MeshShape::Model;
    r.model = "atm";
    box(go, {0.0f, 0.85f, 0.0f}, {1.0f, 1.7f, 0.66f});
    fitAtm(go);
    go.addComponent<AtmEventCheck>();
    // The cash pad under the ATM stays on the road when the ATM is knocked down.
    ts::GameObject& pad = RunLook::mesh("cashPad", &go.transform(), MeshShape::Cylinder, {0.0f, 0.01f, 0.0f},
                                        {0.9f, 0.02f, 0.9f}, RunLook::kCashGreen);
    pad.addComponent<AtmGetInsideABActivate>();
}

// Card and hand differ in tag, box and model, and share the motion set-up at the end. The box
// widths and depths come from LevelGeometry; a model's scale has to be matched to them by eye.
void obstacle(const TrackItem& it, ts::Transform* parent) {
    const bool card = it.type == TrackItemType::Card;
    ts::GameObject& go = placed(card ? Tags::CreditCard : Tags::Hand, it, parent);
    if (card) {
        box(go, {0.0f, 0.95f, 0.0f}, {LevelGeometry::kCardWidth, 1.5f, LevelGeometry::kCardDepth});
        RunLook::model("card", &go.transform(), "card", {0.0f, 0.95f, 0.0f}, vec3(1.3f));
    } else {
        box(go, {0.0f, 1.1f, 0.0f}, {LevelGeometry::kHandWidth, 2.2f, LevelGeometry::kHandDepth});
        RunLook::model("hand", &go.transform(), "hand", {0.0f, 0.15f, 0.0f}, vec3(1.5f));
    }
    // An obstacle without phases gets no Traps component and simply stands still.
    if (it.phases.empty()) return;
    auto& traps = go.addComponent<Traps>();
    traps.startDelay = it.startDelay;
    // The mode number is cast straight to the enum, so the enum's values must keep the numbering
    // used by the level data, where the layout check takes 1 as a move and 2 as an explode.
    for (const TrackMotion& m : it.phases)
        traps.Phases.push_back(Phase{static_cast<mode>(m.mode), m.vector, m.time, m.ease, m.delay});
}

void stageEnd(float z, ts::Transform* parent) {
    ts::GameObject& go = ts::GameObject::create("StageEnd", parent);
    go.transform().setPosition({0.0f, 0.0f, z});
    // The half width is doubled so that the box spans the whole track and a runner at either edge
    // still meets it.
    box(go, {0.0f, 1.0f, 0.0f}, {2.0f * LevelGeometry::kTrackHalfWidth, 3.0f, 0.4f}, true);
    go.addComponent<RunStageEnd>();
    // The strip is 0.01 high and centred at 0.006, so its underside lies 0.001 above the base and
    // doesn't share a plane with a surface at height zero.
    auto& line = RunLook::mesh("line", &go.transform(), MeshShape::Box, {0.0f, 0.006f, 0.0f},
                               {2.0f * LevelGeometry::kTrackHalfWidth, 0.01f, 0.5f}, {1.0f, 0.85f, 0.35f, 1.0f});
    line.getComponent<ts::MeshRenderer>()->material().texture = "stripes";
}

}  // namespace

ts::GameObject& buildLevelContent(const std::shared_ptr<const LevelFile>& file, ts::Transform* parent) {
    RunPrefabs::registerAll();
    ts::GameObject& root = ts::GameObject::create("Level " + file->name, parent);
    root.addComponent<LevelLayout>().file = file;
    ts::Transform* t = &root.transform();
    for (const TrackItem& it : file->items) {
        // There is no default case: a new item type builds nothing until it gets a case here.
        switch (it.type) {
            case TrackItemType::Bill: RunPrefabs::placeBill(it.kind, {it.x, kBillHeight, it.z}, t); break;
            case TrackItemType::UpgradeGate: gate(it, true, t); break;
            case TrackItemType::DowngradeGate: gate(it, false, t); break;
            case TrackItemType::Atm: atm(it, t); break;
            case TrackItemType::Card:
            case TrackItemType::Hand: obstacle(it, t); break;
        }
    }
    for (float z : file->stageEnds) stageEnd(z, t);
    return root;
}
