#include "content/LevelGeometry.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "platform/render/Animator.h"
#include "run/RunKeepUpright.h"
#include "run/RunLook.h"
#include "run/RunMoneyTag.h"
#include "run/RunNarrowFit.h"
#include "run/RunTriggerRelay.h"
#include "scenes/RunParts.h"
#include "scenes/UiKit.h"
#include "world/HitCheck.h"
#include "world/PlayerRunnerController.h"

namespace {

using glm::vec3;
using ts::MeshShape;

// The column's counter: gold figures on a dark plate with a gold rim. It stands beside the
// seated runner, left of the steps (the camera sees the runner low in the picture with the
// steps above and behind it), so it is clear of their labels. Its origin is the plate's left
// edge, so the finish's pulse grows it toward the middle of the picture, not out of it.
// Its first child (ChildSlots::Label) is the label the finish counts on; it starts empty, so
// nothing reads as $0 before the count.
ts::GameObject& columnCounter(ts::Transform* score, RunCharacter& out) {
    // At the runner's head, from near the picture's left edge; a narrower phone than 9 by 16
    // draws it nearer and smaller, so it stays inside the picture (its pulse has a tween of its
    // own on the counter's scale).
    ts::GameObject& fit = ts::GameObject::create("counterFit", score);
    fit.addComponent<RunNarrowFit>().offset = {-2.5f, -0.7f, -0.6f};
    ts::GameObject& go = ts::GameObject::create("finishMultiplyMoneyIndicator", &fit.transform());
    out.finishMoneyText = &RunLook::worldText("finishMultiplyMoneyIndicatorText", &go.transform(), "", vec3(0.0f),
                                              64.0f, RunLook::kGold);  // the column's counter sizes its figures
    ts::GameObject& plate = RunLook::mesh("counterPlate", &go.transform(), MeshShape::RoundedBox, {0.0f, 0.0f, 0.1f},
                                          {1.2f, 0.86f, 0.1f}, {0.13f, 0.15f, 0.26f, 1.0f});
    ts::GameObject& rim = RunLook::mesh("counterRim", &plate.transform(), MeshShape::RoundedBox, {0.0f, 0.0f, 0.6f},
                                        {1.06f, 1.16f, 0.8f}, RunLook::kGold);
    for (ts::GameObject* part : {&plate, &rim}) {
        auto* mesh = part->getComponent<ts::MeshRenderer>();
        mesh->material().unlit = true;
        mesh->castShadow = false;
    }
    out.finishPlate = &plate.transform();
    go.setActive(false);
    return go;
}

}  // namespace

RunCharacter buildCharacter() {
    RunCharacter out;
    ts::GameObject& player = ts::GameObject::create("Player");
    out.player = &player;
    auto& body = player.addComponent<ts::Rigidbody>();
    body.setVelocity(vec3(0.0f));
    auto& trigger = player.addComponent<ts::Collider>();
    trigger.setTrigger(true);
    trigger.setCenter({0.0f, 1.0f, 0.0f});
    trigger.setSize({0.8f, 2.0f, 0.6f});
    ts::Transform* t = &player.transform();

    // Child 0: where skins live, with the stock figure until the shop dresses the runner.
    ts::GameObject& skinParent = ts::GameObject::create("characterSkinParent", t);
    ts::GameObject& skin = RunLook::model("ch_default", &skinParent.transform(), "character", vec3(0.0f), vec3(1.0f));
    skin.getComponent<ts::MeshRenderer>()->material().color = {0.30f, 0.62f, 1.0f, 1.0f};
    skin.addComponent<ts::Animator>();
    // Child 1: the pose a new skin is made at.
    ts::GameObject& spawn = ts::GameObject::create("characterSkinSpawnPos", t);
    // Child 2 (ChildSlots::HandMoney): the wad of notes in the hands, put away while the
    // runner sits on the column. It is the collector: a bill of its own that picks up what it
    // touches and is never part of the row.
    ts::GameObject& wad = ts::GameObject::create("handMoney", t);
    wad.transform().setLocalPosition({0.0f, 1.0f, 0.32f});
    RunLook::model("wadModel", &wad.transform(), "bill", vec3(0.0f), vec3(2.2f));
    auto& reach = wad.addComponent<ts::Collider>();
    reach.setTrigger(true);
    reach.setSize({0.8f, 1.6f, 0.45f});
    wad.addComponent<ts::Rigidbody>().setKinematic(true);
    auto& collector = wad.addComponent<HitCheck>();
    collector.main = true;
    collector.hit = true;
    // Child 3: the hand anchor the carried row follows.
    ts::GameObject& cashBase = ts::GameObject::create("cashBase", t);
    cashBase.transform().setLocalPosition({0.0f, 1.0f, 0.45f});
    out.cashBase = &cashBase;

    // Child 4: the money tags over the head.
    ts::GameObject& score = ts::GameObject::create("Score", t);
    score.transform().setLocalPosition({0.0f, 2.7f, 0.0f});
    out.scoreGroup = &score;
    score.addComponent<RunKeepUpright>();
    ts::GameObject& moneyBadge = ts::GameObject::create("ingamemonetindicator", &score.transform());
    moneyBadge.addComponent<RunMoneyTag>().bottomSpace = ui::kBannerSpace;
    out.moneyText = &RunLook::worldText("ingamemonetindicatorText", &moneyBadge.transform(), "0", vec3(0.0f), 70.0f,
                                        RunLook::kWhite);
    out.moneyBadge = &moneyBadge;
    out.finishMoneyBadge = &columnCounter(&score.transform(), out);

    // Child 5: lights the multiplier steps while the column rises. Seated, the runner faces
    // back down the track, so the steps standing behind the column lie along its -z.
    ts::GameObject& steps = ts::GameObject::create("playerMultiplierTrigger", t);
    auto& stepBox = steps.addComponent<ts::Collider>();
    stepBox.setTrigger(true);
    stepBox.setCenter({0.0f, 0.0f, -6.6f});
    stepBox.setSize({1.0f, 0.1f, 1.4f});
    auto& relay = steps.addComponent<RunTriggerRelay>();
    relay.tag = Tags::Multiplier;
    steps.setActive(false);
    out.multiplierTrigger = &steps;

    // Last: the controller finds the body and the skin's animator when it is made.
    auto& controller = player.addComponent<PlayerRunnerController>();
    controller.xPosClamp = LevelGeometry::kPlayerClamp;
    controller.characterSkinParent = &skinParent.transform();
    controller.characterSkinSpawnPos = &spawn.transform();
    relay.target = &controller;
    out.controller = &controller;
    return out;
}
