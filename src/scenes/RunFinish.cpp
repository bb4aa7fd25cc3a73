#include <cstdio>

#include "content/LevelGeometry.h"
#include "core/Multiplier.h"
#include "core/Tags.h"
#include "run/RunAtm.h"
#include "run/RunColumnLabels.h"
#include "run/RunLook.h"
#include "run/RunNarrowFit.h"
#include "run/RunStageEnd.h"
#include "scenes/RunParts.h"
#include "world/ConveyerBelt.h"
#include "world/DestroyGroundMoneys.h"
#include "world/FinishAnimationABController.h"

namespace {

using glm::vec3;
using glm::vec4;
using RunLook::box;
using ts::MeshShape;

// Distances after the end of the track (z = trackLength).
constexpr float kConveyorDepth = 2.0f;
constexpr float kFinishLine = 4.0f;
constexpr float kFinishPlace = 7.0f;
constexpr float kStepsBehind = 6.0f;  // the multiplier steps stand this far behind the column
constexpr float kAtmX = -5.4f;        // the finish ATM at the conveyor's far end
constexpr float kStepHeight = 2.5f;
constexpr int kSteps = 101;           // x1.0 to x11.0: the highest column reaches step 100

ts::GameObject& buildConveyor(float z0, ts::Transform* area) {
    const float w = LevelGeometry::kTrackHalfWidth;
    const float left = kAtmX - 0.6f, right = w;
    const float cx = (left + right) * 0.5f, len = right - left;
    ts::GameObject& belt = ts::GameObject::create("Conveyer", area);
    belt.setTag(Tags::Conveyer);
    belt.transform().setPosition({0.0f, 0.0f, z0 + kConveyorDepth * 0.5f});
    // Only the lane part takes bills, so a bill sliding off to the ATM is not taken twice.
    box(belt, {0.0f, 1.0f, 0.0f}, {2.0f * w, 3.0f, kConveyorDepth}, true);
    ts::Transform* t = &belt.transform();
    // Children 0 and 1 are the visible belt (hidden in one finish variant).
    auto& surface = RunLook::mesh("belt", t, MeshShape::Box, {cx, 0.02f, 0.0f}, {len, 0.06f, kConveyorDepth - 0.2f},
                                  {0.42f, 0.44f, 0.50f, 1.0f});
    auto& look = surface.getComponent<ts::MeshRenderer>()->material();
    look.texture = "belt";
    look.textureScale = {len / 1.2f, 1.0f};
    surface.addComponent<ConveyerBelt>();
    RunLook::mesh("frame", t, MeshShape::RoundedBox, {cx, -0.1f, 0.0f}, {len + 0.3f, 0.3f, kConveyorDepth},
                  {0.72f, 0.75f, 0.82f, 1.0f});
    return belt;
}

// The finish ATM (tag "FinishAtm"): its collider is switched on by the finish controller.
ts::GameObject& buildFinishAtm(float z, ts::Transform* area) {
    ts::GameObject& atm = RunLook::model("FinishAtm", area, "atm", {kAtmX, 0.0f, z}, vec3(1.5f), {0.0f, -90.0f, 0.0f});
    atm.setTag(Tags::FinishAtm);
    box(atm, {0.0f, 0.9f, 0.0f}, {2.0f, 1.8f, 2.0f}, false).setEnabled(false);
    fitAtm(atm);
    return atm;
}

glm::vec4 stepColor(int k) {
    // Warm to cool up the column, repeating every 12 steps so neighbours always differ.
    static const vec4 kBands[] = {{1.00f, 0.42f, 0.45f, 1}, {1.00f, 0.58f, 0.32f, 1}, {1.00f, 0.80f, 0.28f, 1},
                                  {0.72f, 0.88f, 0.32f, 1}, {0.40f, 0.85f, 0.45f, 1}, {0.30f, 0.82f, 0.72f, 1},
                                  {0.32f, 0.72f, 0.98f, 1}, {0.45f, 0.55f, 1.00f, 1}, {0.62f, 0.48f, 0.98f, 1},
                                  {0.82f, 0.45f, 0.92f, 1}, {0.98f, 0.45f, 0.75f, 1}, {0.95f, 0.95f, 0.98f, 1}};
    return kBands[k % 12];
}

RunColumnLabels& buildSteps(float z, ts::Transform* area) {
    ts::GameObject& column = ts::GameObject::create("MultiplierColumn", area);
    auto& labels = column.addComponent<RunColumnLabels>();
    for (int k = 0; k < kSteps; ++k) {
        // Each step has a parent of its own: reaching a step pushes that parent forward.
        ts::GameObject& holder = ts::GameObject::create("step" + std::to_string(k), &column.transform());
        holder.transform().setPosition({0.0f, 0.0f, z});
        const float y = kStepHeight * static_cast<float>(k) + kStepHeight * 0.5f;
        ts::GameObject& step = RunLook::mesh("Multiplier", &holder.transform(), MeshShape::RoundedBox, {0.0f, y, 0.0f},
                                             {3.4f, kStepHeight - 0.12f, 0.8f}, stepColor(k));
        step.setTag(Tags::Multiplier);
        box(step, vec3(0.0f), vec3(1.0f), false);
        step.addComponent<Multiplier>();
        char text[16];
        std::snprintf(text, sizeof text, "x%.1f", 1.0 + 0.1 * k);
        labels.steps.push_back(
            &RunLook::worldText("factor", &holder.transform(), text, {0.0f, y, -0.45f}, 90.0f, RunLook::kWhite));
    }
    return labels;
}

}  // namespace

RunFinish buildFinish() {
    RunFinish out;
    // Built as if the track ended at z 0; the track fit moves the area to the level's end.
    ts::GameObject& area = ts::GameObject::create("FinishArea");
    out.area = &area;
    ts::Transform* a = &area.transform();
    const float L = 0.0f;
    const float w = LevelGeometry::kTrackHalfWidth;
    const float placeZ = L + kFinishPlace;

    ts::GameObject& conveyor = buildConveyor(L, a);
    ts::GameObject& atm = buildFinishAtm(L + kConveyorDepth * 0.5f, a);
    out.finishAtm = &atm;

    // The finish line: stops the runner and arranges the finish variant.
    ts::GameObject& finish = ts::GameObject::create("Finish", a);
    finish.setTag(Tags::Finish);
    finish.transform().setPosition({0.0f, 0.0f, L + kFinishLine});
    box(finish, {0.0f, 1.0f, 0.0f}, {2.0f * w, 3.0f, 0.5f}, true);
    auto& line = RunLook::mesh("finishLine", &finish.transform(), MeshShape::Box, {0.0f, 0.006f, 0.0f},
                               {2.0f * w, 0.01f, 1.0f}, RunLook::kWhite);
    auto& lineLook = line.getComponent<ts::MeshRenderer>()->material();
    lineLook.texture = "checker";
    lineLook.textureScale = {12.0f, 2.0f};
    finish.addComponent<RunStageEnd>().last = true;
    ts::GameObject& abPos = ts::GameObject::create("atmAbPos", a);
    abPos.transform().setPosition({-2.8f, 0.0f, placeZ + 0.4f});
    abPos.transform().setEulerAngles({0.0f, -90.0f, 0.0f});
    auto& ab = finish.addComponent<FinishAnimationABController>();
    ab.atmObj = &atm;
    ab.conveyer = &conveyor;
    ab.atmAbPos = &abPos.transform();

    // Where the column rises: a round stage that hides the column's foot.
    ts::GameObject& place = ts::GameObject::create("PlayerFinishPlace", a);
    place.setTag(Tags::PlayerFinishPlace);
    place.transform().setPosition({0.0f, 0.0f, placeZ});
    RunLook::mesh("stage", a, MeshShape::Cylinder, {0.0f, -0.2f, placeZ}, {5.5f, 0.44f, 5.5f},
                  {1.0f, 0.86f, 0.45f, 1.0f});
    // The pile's bill count is the rule's own tally, not a figure for the player: kept hidden
    // (the column's counter shows the money).
    out.pileCount = &RunLook::worldText("moneyText", a, "0", {0.0f, 0.4f, placeZ - 2.9f}, 60.0f, RunLook::kInk);
    out.pileCount->gameObject().setActive(false);

    RunColumnLabels& labels = buildSteps(placeZ + kStepsBehind, a);

    // The best-pile marker: a gold ribbon across the column with its label.
    ts::GameObject& best = ts::GameObject::create("HighScore", a);
    best.setTag(Tags::HighScore);
    best.transform().setPosition({0.0f, -150.0f, placeZ + 0.8f});
    RunLook::mesh("ribbon", &best.transform(), MeshShape::Box, vec3(0.0f), {4.4f, 0.14f, 0.14f}, RunLook::kGold);
    // Its label under the ribbon's right end: clear of the runner passing it and of the
    // counter's swell at the top, and inside the picture when the rising runner's camera is close.
    ts::TextLabel& bestLabel = RunLook::worldText("label", &best.transform(), "BEST", vec3(0.0f), 44.0f, RunLook::kGold);
    bestLabel.gameObject().addComponent<RunNarrowFit>().offset = {1.85f, -0.45f, -0.1f};
    labels.best = &bestLabel;

    // Clears the loose bills left on the track once the row reaches the conveyor; the track
    // fit stretches it over the level's track.
    ts::GameObject& sweeper = ts::GameObject::create("DestroyGroundMoneys");
    out.sweeper = &box(sweeper, vec3(0.0f), vec3(1.0f), true);
    out.sweeper->setEnabled(false);
    sweeper.addComponent<DestroyGroundMoneys>();
    return out;
}
