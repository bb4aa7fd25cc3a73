/*
 * Fills the current scene with a fixed set of objects for demo pictures and load measurements.
 * Small helpers create an object, attach one component, set its look and return a reference, so
 * callers can add a tag, a parent or another component. The run scene comes from world() for the
 * 3D part and screen() for the interface, while the gallery sets up its own camera, light and
 * floor. Both builders register the game models before placing any, because meshObject refers to
 * them by name.
 */
#include "DemoScene.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "world/GameModels.h"

namespace ts {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The pose is local, so with a parent it is relative to that parent. A null model leaves the
// renderer's model field alone, which is what the plain shapes use.
GameObject& meshObject(const char* name, MeshShape shape, const char* model, vec3 pos, vec3 scale, vec4 color,
                       vec3 euler = vec3(0), Transform* parent = nullptr) {
    GameObject& go = GameObject::create(name, parent);
    go.transform().setLocalPosition(pos);
    go.transform().setLocalScale(scale);
    go.transform().setLocalEulerAngles(euler);
    auto& mr = go.addComponent<MeshRenderer>();
    mr.shape = shape;
    if (model) mr.model = model;
    mr.material().color = color;
    return go;
}

// Unlike label(), this makes its own object and places it by transform without a UiRect, so the
// text stands in the 3D world.
GameObject& worldLabel(const char* text, vec3 pos, float size, vec4 color, Transform* parent = nullptr) {
    GameObject& go = GameObject::create(std::string("label ") + text, parent);
    go.transform().setLocalPosition(pos);
    auto& t = go.addComponent<TextLabel>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return go;
}

// Both anchors share one point, so pos is an offset from that point of the parent and size is the
// full size. Anchor {0.5, 1} with pos {0, -110} sits at the top centre, 110 down.
GameObject& uiObject(const char* name, Transform* parent, vec2 anchor, vec2 pos, vec2 size) {
    GameObject& go = GameObject::create(name, parent);
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return go;
}

Image& image(GameObject& go, vec4 color, float radius, const char* sprite = "") {
    auto& i = go.addComponent<Image>();
    i.color = color;
    i.cornerRadius = radius;
    i.sprite = sprite;
    return i;
}

TextLabel& label(GameObject& go, const char* text, float size, vec4 color, TextAlign align = TextAlign::Center) {
    auto& t = go.addComponent<TextLabel>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.align = align;
    return t;
}

// Anchors at opposite corners with a zero sizeDelta make the rectangle as large as its parent,
// whatever size that has.
GameObject& stretch(const char* name, Transform* parent) {
    GameObject& go = GameObject::create(name, parent);
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = vec2(0);
    r.anchorMax = vec2(1);
    r.sizeDelta = vec2(0);
    return go;
}

const vec4 kWhite{1, 1, 1, 1};
const vec4 kInk{0.16f, 0.18f, 0.28f, 1};

void world() {
    // The camera's offset is local to the rig, so moving the rig carries the view along without
    // disturbing height or tilt.
    GameObject& camRig = GameObject::create("CameraRig");
    camRig.transform().setPosition({0, 0, 0});
    GameObject& cam = GameObject::create("Main Camera", &camRig.transform());
    cam.setTag(Camera::kTag);
    cam.transform().setLocalPosition({0, 6.2f, -7.5f});
    cam.transform().setLocalEulerAngles({28, 0, 0});
    auto& c = cam.addComponent<Camera>();
    c.fieldOfView = 62;
    c.fogStart = 30;
    c.fogEnd = 110;
    c.skyTop = {0.36f, 0.62f, 0.98f};
    c.skyHorizon = {0.88f, 0.90f, 1.0f};
    c.fogColor = {0.86f, 0.88f, 0.99f};

    GameObject& sun = GameObject::create("Sun");
    sun.transform().setEulerAngles({52, -35, 0});
    sun.addComponent<DirectionalLight>();

    // Ground far below, the track on top of it.
    auto& ground = meshObject("Ground", MeshShape::Box, nullptr, {0, -8, 60}, {400, 1, 400}, {0.62f, 0.80f, 0.74f, 1});
    // The ground lies beneath the rest of the scene, so a shadow cast by it would have nothing to
    // land on.
    ground.getComponent<MeshRenderer>()->castShadow = false;
    // Centre -0.25 with thickness 0.5 puts the top face at y = 0, the height the models stand on.
    // The length of 110 around z = 45 runs from -10 to 100.
    meshObject("Track", MeshShape::Box, nullptr, {0, -0.25f, 45}, {6, 0.5f, 110}, {0.93f, 0.91f, 0.96f, 1});
    // The track's half width is 3 and a rail's half width 0.15, so 3.15 makes the rails touch the
    // track's edges.
    for (float x : {-3.15f, 3.15f})
        meshObject("Rail", MeshShape::RoundedBox, nullptr, {x, -0.05f, 45}, {0.3f, 0.6f, 110}, {0.98f, 0.55f, 0.62f, 1});
    // Even pillars go left and odd ones right, from z = 6 to 96. Height 8 around y = -4.5 reaches
    // from the track's underside at -0.5 to -8.5, below the ground's top at -7.5.
    for (int i = 0; i < 10; ++i)
        meshObject("Pillar", MeshShape::Cylinder, nullptr, {i % 2 ? 2.2f : -2.2f, -4.5f, 6.0f + i * 10.0f},
                   {0.9f, 8, 0.9f}, {0.80f, 0.78f, 0.92f, 1});

    // The runner with a row of money in front of its hand.
    GameObject& player = GameObject::create("Player");
    GameObject& skin = meshObject("Skin", MeshShape::Model, "character", {0, 0, 0}, vec3(1), {0.30f, 0.62f, 1.0f, 1},
                                  vec3(0), &player.transform());
    skin.addComponent<Animator>().setTrigger("run");
    // The row hangs off Player, as Skin does, so moving Player takes both along. Pieces 2 and 5
    // are gold bars, the others bills.
    for (int i = 0; i < 6; ++i)
        meshObject("Carried", MeshShape::Model, i % 3 == 2 ? "goldbar" : "bill", {0.38f, 1.0f, 0.5f + i * 0.5f},
                   vec3(2), kWhite, {0, 90, 0}, &player.transform());

    // Loose money down the track.
    const char* kinds[] = {"bill", "bill", "goldbar", "gem"};
    // Kinds repeat after four pieces and lanes after three, so twelve pieces pair each slot of
    // kinds with each lane once. The lanes are x = -1.3, 0 and 1.3, and z runs from 4.5 to 13.3.
    for (int i = 0; i < 12; ++i)
        meshObject("Cash", MeshShape::Model, kinds[i % 4], {(i % 3 - 1) * 1.3f, 0.15f, 4.5f + i * 0.8f}, vec3(2),
                   kWhite, {0, 90.0f + i * 17.0f, 0})
            .setTag("Cash");

    // A gate that doubles, an ATM that eats bills, obstacles.
    GameObject& gate = meshObject("Gate", MeshShape::Model, "gate", {-1.5f, 0, 17}, vec3(1), kWhite);
    // push_back keeps the white material set by meshObject and adds a translucent green one behind
    // it in the list; the other gate gets red.
    gate.getComponent<MeshRenderer>()->materials.push_back(Material{{0.35f, 0.95f, 0.55f, 0.55f}, {}, {}, {1, 1}, true});
    worldLabel("x2", {0, 2.85f, -0.05f}, 90, {0.2f, 0.8f, 0.35f, 1}, &gate.transform()).getComponent<TextLabel>()->outline = true;
    GameObject& gate2 = meshObject("Gate", MeshShape::Model, "gate", {1.5f, 0, 17}, vec3(1), kWhite);
    gate2.getComponent<MeshRenderer>()->materials.push_back(Material{{1.0f, 0.40f, 0.40f, 0.55f}, {}, {}, {1, 1}, true});
    worldLabel("-3", {0, 2.85f, -0.05f}, 90, {0.95f, 0.3f, 0.3f, 1}, &gate2.transform()).getComponent<TextLabel>()->outline = true;

    GameObject& atm = meshObject("Atm", MeshShape::Model, "atm", {2.1f, 0, 11}, vec3(1.2f), kWhite, {0, -25, 0});
    atm.getComponent<MeshRenderer>()->blendShapeWeight = 35;
    atm.setTag("Atm");
    // As a child of the ATM, the label takes on its turn and its 1.2 scale: local height 1.12
    // becomes 1.344 in the world.
    worldLabel("$120", {0, 1.12f, -0.42f}, 24, {0.55f, 1.0f, 0.75f, 1}, &atm.transform());
    GameObject& glow = GameObject::create("AtmGlow", &atm.transform());
    glow.transform().setLocalPosition({0, 1.8f, -0.3f});
    auto& ps = glow.addComponent<ParticleSystem>();
    ps.color = {0.4f, 0.95f, 0.5f, 1};
    ps.burstCount = 26;
    ps.speed = 4.0f;
    ps.size = 0.12f;
    ps.lifetime = 1.2f;
    // Started last, so the burst has its colour, count and speed from the beginning.
    ps.play();

    meshObject("Hand", MeshShape::Model, "hand", {-2.2f, 0, 12}, vec3(1.2f), kWhite, {0, 25, 0})
        .addComponent<Animator>();
    meshObject("Card", MeshShape::Model, "card", {0.2f, 1.0f, 24}, vec3(1.1f), kWhite, {0, -25, 12});
    GameObject& belt = meshObject("Conveyer", MeshShape::Model, "conveyor", {-1.2f, 0, 33}, {1.4f, 1, 1.5f},
                                  {0.85f, 0.87f, 0.92f, 1});
    belt.getComponent<MeshRenderer>()->materials.push_back(Material{{0.5f, 0.52f, 0.58f, 1}, "belt", {}, {1, 3}});
    for (int i = 0; i < 3; ++i)
        meshObject("Cone", MeshShape::Model, "cone", {1.4f + i * 0.7f, 0, 34 + i * 0.6f}, vec3(1), kWhite);

    // Finish line and the multiplier column steps.
    auto& finish = meshObject("Finish", MeshShape::Box, nullptr, {0, 0.005f, 40}, {6, 0.01f, 1.2f}, kWhite);
    finish.getComponent<MeshRenderer>()->material().texture = "checker";
    // Ten repeats over a width of 6 and two over a depth of 1.2 both give 0.6 per repeat, which
    // keeps the checks square.
    finish.getComponent<MeshRenderer>()->material().textureScale = {10, 2};
    const vec4 steps[] = {{1.0f, 0.42f, 0.45f, 1}, {1.0f, 0.62f, 0.32f, 1}, {1.0f, 0.85f, 0.30f, 1},
                          {0.55f, 0.88f, 0.40f, 1}, {0.35f, 0.75f, 0.98f, 1}, {0.62f, 0.50f, 0.98f, 1}};
    const char* names[] = {"x1", "x2", "x3", "x4", "x5", "x6"};
    for (int i = 0; i < 6; ++i) {
        // Step height and spacing are both 0.6, so the boxes stack without gaps, with centres from
        // 0.3 to 3.3. The front of the lowest is at 46 - 1.2 = 44.8, and the labels at 44.76 stay
        // just before it. Changing the depth or z here means moving the labels too.
        GameObject& s = meshObject("Multiplier", MeshShape::RoundedBox, nullptr, {0, 0.3f + i * 0.6f, 46 + i * 0.01f},
                                   {5.2f, 0.6f, 2.4f}, steps[i]);
        s.setTag("Multiplier");
        worldLabel(names[i], {0, 0.3f + i * 0.6f, 44.76f}, 42, kWhite).getComponent<TextLabel>()->outline = true;
    }
    meshObject("Coin", MeshShape::Model, "coin", {-1.3f, 1.0f, 3.5f}, vec3(1.3f), kWhite, {0, 30, 0});
    meshObject("Ball", MeshShape::Sphere, nullptr, {1.6f, 0.4f, 21}, vec3(0.8f), {1.0f, 0.55f, 0.75f, 1});
}

void screen() {
    GameObject& canvas = stretch("Canvas", nullptr);
    Transform* root = &canvas.transform();

    // Top bar: level pill, coin counter, stage progress.
    GameObject& level = uiObject("LevelPill", root, {0.5f, 1}, {0, -110}, {360, 100});
    // A corner radius of half the height, here 50 of 100, rounds the ends into a pill.
    image(level, {0.16f, 0.18f, 0.28f, 0.78f}, 50);
    label(level, "LEVEL 7", 54, kWhite);

    GameObject& coins = uiObject("Coins", root, {1, 1}, {-190, -110}, {300, 96});
    image(coins, {0.16f, 0.18f, 0.28f, 0.78f}, 48);
    image(uiObject("CoinIcon", &coins.transform(), {0, 0.5f}, {50, 0}, {84, 84}), kWhite, 0, "coin");
    label(uiObject("CoinText", &coins.transform(), {0.5f, 0.5f}, {30, 0}, {190, 80}), "1.2K", 54, kWhite);

    GameObject& bar = uiObject("Progress", root, {0.5f, 1}, {0, -220}, {620, 34});
    auto& slider = bar.addComponent<Slider>();
    slider.setValue(0.62f);
    slider.fillColor = {1.0f, 0.78f, 0.25f, 1};
    for (int i = 0; i < 3; ++i) {
        // Anchors 0, 0.5 and 1 put the dots at the bar's start, middle and end. The first two are
        // gold to agree with the slider's 0.62, which is past the middle; the colours are set by
        // hand and do not follow the value.
        GameObject& dot = uiObject("Stage", &bar.transform(), {0.5f * i, 0.5f}, {0, 0}, {74, 74});
        image(dot, i < 2 ? vec4(1.0f, 0.78f, 0.25f, 1) : vec4(0.92f, 0.93f, 0.97f, 1), 37, "circle");
        label(dot, std::to_string(i + 1).c_str(), 40, i < 2 ? kWhite : kInk);
    }

    // The hand score above the runner.
    GameObject& score = uiObject("HandScore", root, {0.5f, 0.5f}, {0, 310}, {260, 90});
    image(score, {0.2f, 0.75f, 0.38f, 1}, 45);
    label(score, "$36", 60, kWhite);

    // Bottom: the two upgrades and the start prompt.
    const char* titles[] = {"STACK", "INCOME"};
    const char* prices[] = {"$250", "$1.5K"};
    const char* icons[] = {"plus", "coin"};
    for (int i = 0; i < 2; ++i) {
        // Cards 330 wide at -190 and 190 leave a gap of 50 between them. They reach down to 180
        // above the bottom edge, clear of the start prompt, which ends at 155.
        GameObject& card = uiObject("Upgrade", root, {0.5f, 0}, {i == 0 ? -190.0f : 190.0f, 330}, {330, 300});
        image(card, kWhite, 40);
        auto& b = card.addComponent<Button>();
        // The second card shows an upgrade that cannot be bought; its grey price is chosen
        // separately below, so change both together.
        b.interactable = i == 0;
        image(uiObject("Icon", &card.transform(), {0.5f, 1}, {0, -85}, {110, 110}),
              i == 0 ? vec4(0.30f, 0.62f, 1.0f, 1) : kWhite, 0, icons[i]);
        label(uiObject("Title", &card.transform(), {0.5f, 0.5f}, {0, -10}, {300, 60}), titles[i], 44, kInk);
        GameObject& price = uiObject("Price", &card.transform(), {0.5f, 0}, {0, 58}, {250, 76});
        image(price, i == 0 ? vec4(0.2f, 0.75f, 0.38f, 1) : vec4(0.62f, 0.64f, 0.70f, 1), 38);
        label(price, prices[i], 46, kWhite);
    }
    GameObject& tap = uiObject("TapToPlay", root, {0.5f, 0}, {0, 110}, {600, 90});
    label(tap, "HOLD & DRAG TO PLAY", 52, kWhite).outline = true;
}

}  // namespace

// The engine argument is not read: objects go into the current scene through GameObject::create.
// Without the UI, just the 3D part is built.
void buildDemoScene(Engine& /*engine*/, bool withUi) {
    registerGameModels();
    world();
    if (withUi) screen();
}

// Adds to what is there and registers no models, so call a builder first. Rows hold five pieces,
// from x = -2.2 to 2.2, and i / 5 is a whole-number division: piece 7 lands in row 1 at z = 20.9.
// Zero or a negative count adds nothing. Beyond 445 pieces the rows run past the track's end at z
// = 100.
void addDemoPickups(int count) {
    const char* kinds[] = {"bill", "goldbar", "gem", "coin"};
    for (int i = 0; i < count; ++i)
        meshObject("Cash", MeshShape::Model, kinds[i % 4], {(i % 5 - 2) * 1.1f, 0.15f, 20.0f + (i / 5) * 0.9f}, vec3(2),
                   kWhite, {0, 90.0f + i * 11.0f, 0})
            .setTag("Cash");
}

// An alternative to buildDemoScene rather than an addition, since both create a main camera and a
// sun.
void buildModelGallery(Engine& /*engine*/) {
    registerGameModels();
    GameObject& cam = GameObject::create("Main Camera");
    cam.setTag(Camera::kTag);
    cam.transform().setPosition({0, 4.2f, -6.5f});
    cam.transform().setEulerAngles({24, 0, 0});
    cam.addComponent<Camera>().fieldOfView = 55;
    GameObject& sun = GameObject::create("Sun");
    sun.transform().setEulerAngles({52, -35, 0});
    sun.addComponent<DirectionalLight>();
    meshObject("Floor", MeshShape::Box, nullptr, {0, -0.25f, 4}, {12, 0.5f, 16}, {0.93f, 0.91f, 0.96f, 1});
    const std::vector<std::string> names = ModelRegistry::names();
    // Small things are shown bigger, as the game places them.
    auto scaleOf = [](const std::string& n) {
        return n == "bill" || n == "goldbar" || n == "gem" ? 4.0f : n == "coin" ? 1.6f : n == "gate" ? 0.55f : 0.8f;
    };
    for (size_t i = 0; i < names.size(); ++i) {
        // Four columns stand at x = -3.15, -1.05, 1.05 and 3.15, with rows 3.2 apart. The floor
        // ends at z = 12, so it holds four rows, or 16 models; a fifth row would start at 13.3.
        const float x = (static_cast<float>(i % 4) - 1.5f) * 2.1f, z = 0.5f + static_cast<float>(i / 4) * 3.2f;
        const float s = scaleOf(names[i]);
        const bool raised = names[i] == "bill" || names[i] == "goldbar" || names[i] == "gem" || names[i] == "card" ||
                            names[i] == "coin";
        // The character is turned 180 degrees further than the rest, so that it shows its opposite
        // side to the camera.
        GameObject& m = meshObject(names[i].c_str(), MeshShape::Model, names[i].c_str(), {x, raised ? 0.5f : 0.0f, z},
                                   vec3(s), kWhite, {0, names[i] == "character" ? 200.0f : 20.0f, 0});
        if (names[i] == "character") m.getComponent<MeshRenderer>()->material().color = {1.0f, 0.45f, 0.4f, 1};
        // Turned to lie flat, 0.02 above the floor's top so it does not sink into it, and one unit
        // nearer the camera than its model.
        worldLabel(names[i].c_str(), {x, 0.02f, z - 1.0f}, 40, kInk).transform().setEulerAngles({90, 0, 0});
    }
}

int demoSceneDrawables(Engine& /*engine*/) {
    // Counts MeshRenderer components, so labels, particles and UI images are not in the figure.
    return static_cast<int>(Scenes().findObjectsOfType<MeshRenderer>().size());
}

}  // namespace ts
