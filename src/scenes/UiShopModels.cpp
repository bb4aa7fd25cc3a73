#include "scenes/UiShopModels.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "platform/GameTime.h"
#include "platform/Resources.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/PortraitRegistry.h"
#include "scenes/RunPrefabs.h"
#include "scenes/ShopContent.h"
#include "world/HitCheck.h"

namespace {

using ts::PartShape;

ts::ModelPart part(PartShape shape, glm::vec3 at, glm::vec3 size, glm::vec4 color, ts::StringArg joint,
                   glm::vec3 rotation = glm::vec3(0.0f)) {
    ts::ModelPart p;
    p.shape = shape;
    p.position = at;
    p.size = size;
    p.color = color;
    p.joint = joint.c_str();
    p.rotation = rotation;
    if (shape == PartShape::RoundedBox) p.roundness = 0.35f * std::min(size.x, std::min(size.y, size.z));
    return p;
}

// A part the catalogue describes, placed from `origin` on `joint`.
ts::ModelPart catalogued(const ShopModelPart& p, glm::vec3 origin, ts::StringArg joint) {
    ts::ModelPart m = part(p.shape, origin + p.at, p.size, p.color, joint, p.rotation);
    m.segments = p.segments;
    m.topRatio = p.topRatio;
    m.faceted = p.faceted;
    if (p.shape == PartShape::RoundedBox) m.roundness = p.roundness * std::min(p.size.x, std::min(p.size.y, p.size.z));
    return m;
}

// A figure piece: the joint the renderer's run cycle turns it with, and the point its
// parts' "at" is measured from.
struct Piece {
    const char* name;
    const char* joint;
    glm::vec3 origin;
};
constexpr Piece kPieces[] = {{"body", "", {0, 0, 0}},          {"torso", "body", {0, 1.18f, 0}},
                             {"head", "head", {0, 1.52f, 0}},  {"armL", "armL", {-0.3f, 1.45f, 0}},
                             {"armR", "armR", {0.3f, 1.45f, 0}}, {"legL", "legL", {-0.11f, 0.86f, 0}},
                             {"legR", "legR", {0.11f, 0.86f, 0}}};

const Piece& piece(const std::string& name) {
    for (const Piece& p : kPieces)
        if (name == p.name) return p;
    return kPieces[0];  // names are checked when the file is read
}

// The shared figure: feet on the origin, facing +z, about 1.9 units tall, with the
// joints the run cycle knows, then the skin's own parts.
ts::ModelDef figureModel(const ShopEntry& skin) {
    const ShopFigureColors& c = skin.colors;
    ts::ModelDef m;
    m.joints = {{"body", "", {0, 0.9f, 0}},           {"head", "body", {0, 1.52f, 0}},
                {"armL", "body", {-0.3f, 1.45f, 0}},  {"armR", "body", {0.3f, 1.45f, 0}},
                {"legL", "body", {-0.11f, 0.86f, 0}}, {"legR", "body", {0.11f, 0.86f, 0}}};
    m.parts.push_back(part(PartShape::RoundedBox, {0, 1.18f, 0}, {0.46f, 0.64f, 0.26f}, c.top, "body"));
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const std::string leg = side < 0 ? "legL" : "legR", arm = side < 0 ? "armL" : "armR";
        m.parts.push_back(part(PartShape::RoundedBox, {0.11f * s, 0.46f, 0}, {0.17f, 0.8f, 0.19f}, c.bottom, leg));
        m.parts.push_back(part(PartShape::RoundedBox, {0.11f * s, 0.05f, 0.04f}, {0.19f, 0.1f, 0.29f}, c.shoes, leg));
        m.parts.push_back(part(PartShape::RoundedBox, {0.3f * s, 1.17f, 0}, {0.13f, 0.58f, 0.14f}, c.top, arm));
        m.parts.push_back(part(PartShape::Sphere, {0.3f * s, 0.83f, 0}, glm::vec3(0.14f), c.skin, arm));
        m.parts.push_back(part(PartShape::Sphere, {0.07f * s, 1.72f, 0.155f}, {0.05f, 0.05f, 0.03f},
                               {0.08f, 0.08f, 0.1f, 1.0f}, "head"));
    }
    m.parts.push_back(part(PartShape::Cylinder, {0, 1.54f, 0}, {0.12f, 0.08f, 0.12f}, c.skin, "head"));
    m.parts.push_back(part(PartShape::Sphere, {0, 1.7f, 0}, {0.34f, 0.36f, 0.34f}, c.skin, "head"));
    for (const ShopModelPart& p : skin.parts) {
        const Piece& on = piece(p.on);
        m.parts.push_back(catalogued(p, on.origin, on.joint));
    }
    return m;
}

ts::GameObject& modelObject(ts::StringArg name, ts::Transform* parent, ts::StringArg model) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    auto& r = go.addComponent<ts::MeshRenderer>();
    r.shape = ts::MeshShape::Model;
    r.model = model.c_str();
    return go;
}

// The showroom model turns slowly on its stand.
class ShowroomTurn : public ts::Behaviour {
public:
    void onUpdate() override {
        transform().setLocalEulerAngles(transform().localEulerAngles() +
                                        glm::vec3(0.0f, kDegreesPerSecond * ts::Time().deltaTime(), 0.0f));
    }

private:
    static constexpr float kDegreesPerSecond = 30.0f;
};

// Seen from the camera's play view, a figure needs this size to fill the showroom.
constexpr float kShowroomScale = 2.4f;

// The showroom's gold stand, `width` across, under the root's origin.
ts::GameObject& showroomRoot(ts::StringArg name, ts::Transform* parent, float width) {
    ts::GameObject& root = ts::GameObject::create(name, parent);
    root.transform().setLocalScale(glm::vec3(kShowroomScale));
    ts::GameObject& stand = ts::GameObject::create("stand", &root.transform());
    stand.transform().setLocalPosition({0, -0.06f, 0});
    stand.transform().setLocalScale({width, 0.12f, 1.1f});
    auto& r = stand.addComponent<ts::MeshRenderer>();
    r.shape = ts::MeshShape::Cylinder;
    r.material().color = {0.95f, 0.78f, 0.25f, 1.0f};
    return root;
}

using Build = std::function<ts::GameObject&(const std::string& name, ts::Transform* parent)>;

// The object's name is the last piece of its path.
void registerOnce(ts::Resources& resources, const std::string& path, Build build) {
    if (resources.load(path)) return;
    resources.add(path, ts::Prefab(path, [path, build](ts::Transform* parent) -> ts::GameObject& {
                      return build(path.substr(path.rfind('/') + 1), parent);
                  }));
}

// ---- Currency looks -------------------------------------------------------------------

// The three kinds on a podium, cash to gem rising, each turning: from the camera's shop
// view they read left to right, about as wide as a figure stands tall. In stand units.
constexpr float kKindScale = 3.2f;      // a kind model about 0.24 long shows 0.77 across
constexpr float kStepSpacing = 0.95f;
constexpr float kStepWidth = 0.72f;
constexpr float kStepHeights[] = {0.3f, 0.48f, 0.66f};
constexpr float kRestGap = 0.02f;  // a kind stands a hair above its step, never in it

// How far a model reaches below its origin, its parts' turns included: how much a kind
// shown on a step is raised to stand on it (the run's bills have their origin in the middle).
float depthBelowOrigin(const std::string& model) {
    const ts::ModelDef* def = ts::ModelRegistry::find(model);
    if (!def) return 0.0f;
    float lowest = 0.0f;
    for (const ts::ModelPart& p : def->parts) {
        const glm::mat3 turn = glm::mat3_cast(ts::Transform::fromEuler(p.rotation));
        const glm::vec3 up(turn[0][1], turn[1][1], turn[2][1]);  // the world y of each part axis
        lowest = std::min(lowest, p.position.y - glm::dot(glm::abs(up), p.size * 0.5f));
    }
    return -lowest;
}

// The run's bill, each kind model dressed in the look's.
ts::GameObject& buildLookBill(const std::array<std::string, 3>& models, ts::Transform* parent) {
    RunPrefabs::registerAll();
    ts::GameObject& bill = RunPrefabs::bill()->instantiate(parent);
    HitCheck* kinds = bill.getComponent<HitCheck>();
    const ts::Ref<ts::GameObject>* holders[] = {&kinds->cash, &kinds->gold, &kinds->gem};
    for (size_t k = 0; k < models.size(); ++k)
        if (ts::GameObject* holder = holders[k]->get())
            if (auto* mesh = holder->getComponentInChildren<ts::MeshRenderer>(true)) mesh->model = models[k];
    return bill;
}

ts::GameObject& buildLookShowroom(const std::array<std::string, 3>& models, const std::string& name,
                                  ts::Transform* parent) {
    ts::GameObject& root = showroomRoot(name, parent, 3.0f);
    for (size_t k = 0; k < models.size(); ++k) {
        // The stand faces the camera: its -x is the screen's right.
        const float x = (1.0f - static_cast<float>(k)) * kStepSpacing;
        const float h = kStepHeights[k];
        ts::GameObject& step = ts::GameObject::create(std::string("step") + kBillKindNames[k], &root.transform());
        step.transform().setLocalPosition({x, h * 0.5f, 0});
        step.transform().setLocalScale({kStepWidth, h, kStepWidth});
        auto& r = step.addComponent<ts::MeshRenderer>();
        r.shape = ts::MeshShape::RoundedBox;
        r.material().color = {0.97f, 0.95f, 1.0f, 1.0f};
        ts::GameObject& kind = modelObject(kBillKindNames[k], &root.transform(), models[k]);
        kind.transform().setLocalPosition({x, h + depthBelowOrigin(models[k]) * kKindScale + kRestGap, 0});
        kind.transform().setLocalScale(glm::vec3(kKindScale));
        kind.transform().setLocalEulerAngles({0, 40.0f * static_cast<float>(k), 0});
        kind.addComponent<ShowroomTurn>();
    }
    return root;
}

// ---- Portraits ------------------------------------------------------------------------

// The entry's icon when it brings none: drawn once by the renderer (PortraitRegistry).
void registerPortrait(const ShopEntry& entry, ts::PortraitDef def) {
    const std::string name = shopIcon(entry);
    if (entry.icon.empty() && !ts::PortraitRegistry::find(name)) ts::PortraitRegistry::add(name, std::move(def));
}

// Portraits are seen as the game's camera sees the track: from behind, looking along +z.

// A skin's icon: a bust of its figure, turned to the camera as in the showroom.
ts::PortraitDef skinPortrait(const std::string& model) {
    ts::PortraitDef d;
    d.pieces.push_back({model, glm::vec3(0.0f), {0.0f, 180.0f, 0.0f}});
    d.eye = {0.0f, 1.25f, -2.0f};
    d.target = {0.0f, 1.39f, 0.0f};
    d.fieldOfView = 40.0f;
    return d;
}

// A look's icon: its three kinds as they lie on the track, cash in front on the left, gold on
// the right and gem behind between them.
ts::PortraitDef lookPortrait(const std::array<std::string, 3>& models) {
    ts::PortraitDef d;
    d.pieces.push_back({models[0], {-0.115f, 0.0f, -0.06f}, {0.0f, -6.0f, 0.0f}});
    d.pieces.push_back({models[1], {0.115f, 0.0f, -0.06f}, {0.0f, 6.0f, 0.0f}});
    d.pieces.push_back({models[2], {0.0f, 0.11f, 0.07f}});
    d.eye = {0.0f, 0.31f, -0.77f};
    d.target = {0.0f, 0.06f, 0.0f};
    d.fieldOfView = 40.0f;
    return d;
}

}  // namespace

std::string shopIcon(const ShopEntry& entry) { return entry.icon.empty() ? "icon:" + entry.id : entry.icon; }

void registerSkinModels(const ShopEntry& skin, ts::Resources& resources) {
    if (!ts::ModelRegistry::find("skin:" + skin.id)) ts::ModelRegistry::add("skin:" + skin.id, figureModel(skin));
    const std::string model = "skin:" + skin.id;
    registerPortrait(skin, skinPortrait(model));
    // Worn on the track: the runner finds its skin, and plays its run cycle, by the animator.
    registerOnce(resources, "Shop/SkinPacks/" + skin.id, [model](const std::string& name, ts::Transform* parent) -> ts::GameObject& {
        ts::GameObject& figure = modelObject(name, parent, model);
        figure.addComponent<ts::Animator>();
        return figure;
    });
    registerOnce(resources, "Shop/ShowRoom/" + skin.id + "_dummy",
                 [model](const std::string& name, ts::Transform* parent) -> ts::GameObject& {
                     ts::GameObject& root = showroomRoot(name, parent, 1.1f);
                     modelObject("figure", &root.transform(), model).addComponent<ShowroomTurn>();
                     return root;
                 });
}

std::string billKindModel(const ShopEntry& look, size_t kind) {
    const ShopBillKind& k = look.kinds[kind];
    return k.parts.empty() ? k.model : "currency:" + look.id + ":" + kBillKindNames[kind];
}

void registerCurrencyModels(const ShopEntry& look, ts::Resources& resources) {
    std::array<std::string, 3> models;
    for (size_t k = 0; k < models.size(); ++k) {
        models[k] = billKindModel(look, k);
        if (look.kinds[k].parts.empty() || ts::ModelRegistry::find(models[k])) continue;
        ts::ModelDef def;
        for (const ShopModelPart& p : look.kinds[k].parts) def.parts.push_back(catalogued(p, glm::vec3(0.0f), ""));
        ts::ModelRegistry::add(models[k], std::move(def));
    }
    registerPortrait(look, lookPortrait(models));
    registerOnce(resources, "Shop/CurrencyPacks/" + look.id,
                 [models](const std::string&, ts::Transform* parent) -> ts::GameObject& {
                     return buildLookBill(models, parent);
                 });
    registerOnce(resources, "Shop/ShowRoom/" + look.id + "_dummy",
                 [models](const std::string& name, ts::Transform* parent) -> ts::GameObject& {
                     return buildLookShowroom(models, name, parent);
                 });
}
