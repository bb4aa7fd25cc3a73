#include <functional>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "meta/FactoryExchange.h"
#include "meta/FactoryManager.h"
#include "meta/FactoryMoneyPath.h"
#include "platform/Collider.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "run/RunLook.h"
#include "scenes/FactoryParts.h"

namespace {

using glm::vec3;
using glm::vec4;
using RunLook::kWhite;
using RunLook::mesh;
using RunLook::worldText;
using ts::MeshShape;

const vec4 kGhost{1.0f, 1.0f, 1.0f, 0.3f};
const vec4 kGround{0.86f, 0.88f, 0.80f, 1.0f};
const vec4 kBelt{0.22f, 0.24f, 0.30f, 1.0f};
const vec4 kRed{0.92f, 0.22f, 0.24f, 1.0f};
const vec4 kPlate{0.07f, 0.09f, 0.16f, 0.85f};
// Levels 1 to 5 of every object, so a level reads the same across the factory.
const vec4 kLevelColor[] = {{0.55f, 0.70f, 0.95f, 1.0f}, {0.35f, 0.80f, 0.55f, 1.0f}, {1.00f, 0.78f, 0.26f, 1.0f},
                            {0.98f, 0.50f, 0.35f, 1.0f}, {0.70f, 0.45f, 1.00f, 1.0f}};
constexpr int kLevels = 5;

vec4 levelColor(int level) { return kLevelColor[(level - 1) % kLevels]; }

constexpr float kBuildEffectGone = 1.5f;  // s: a level-up's burst has played out

// The gold burst every level-up plays where the object stands; gone once it has played.
const ts::Prefab& buildEffect() {
    static const ts::Prefab effect("Factory/BuildEffect", [](ts::Transform* parent) -> ts::GameObject& {
        ts::GameObject& go = ts::GameObject::create("buildParticle", parent);
        auto& burst = go.addComponent<ts::ParticleSystem>();
        burst.color = {1.0f, 0.85f, 0.3f, 1.0f};
        burst.burstCount = 40;
        burst.speed = 5.0f;
        burst.size = 0.25f;
        burst.lifetime = 0.9f;
        burst.play();
        ts::Scenes().destroy(go, kBuildEffectGone);
        return go;
    });
    return effect;
}

// The belt in world space: out of the spawner, through the exchange arch, up into the ATM.
const std::vector<vec3>& beltPath() {
    static const std::vector<vec3> path{kFactoryCentre + vec3(0.0f, 0.55f, -3.4f),
                                        kFactoryCentre + vec3(0.0f, 0.55f, 3.2f),
                                        kFactoryCentre + vec3(0.0f, 1.1f, 3.9f)};
    return path;
}

// One money item: a bill, with the exchange's two looks in the slots GoldLook and GemLook.
const ts::Prefab& moneyItem() {
    static const ts::Prefab item("Factory/Money", [](ts::Transform* parent) -> ts::GameObject& {
        ts::GameObject& go = ts::GameObject::create("factoryMoney", parent);
        go.setTag(Tags::FactoryMoney);
        auto& look = go.addComponent<ts::MeshRenderer>();
        look.shape = MeshShape::Model;
        look.model = "bill";
        RunLook::model("goldLook", &go.transform(), "goldbar", vec3(0.0f), vec3(0.8f)).setActive(false);
        RunLook::model("gemLook", &go.transform(), "gem", vec3(0.0f), vec3(0.8f)).setActive(false);
        go.addComponent<ts::Rigidbody>().setKinematic(true);
        go.addComponent<ts::Collider>().setSize({0.6f, 0.3f, 0.4f});
        auto& path = go.addComponent<FactoryMoneyPath>();
        path.points = &beltPath();
        return go;
    });
    return item;
}

// A holder for a world sign at `pos` under `parent`, turned as the view is (text reads from -Z).
ts::Transform& sign(ts::StringArg name, ts::Transform* parent, vec3 pos, const glm::quat& facing) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    go.transform().setLocalPosition(pos);
    go.transform().setRotation(facing);
    return go.transform();
}

using Dress = std::function<void(ts::Transform& model, int level)>;

// A factory object with one model per level (0 the unbuilt ghost); `dress` builds level 1 up.
FactoryObject& factoryObject(const std::string& id, ts::Transform* area, vec3 pos, int startLevel, vec3 ghostSize,
                             const Dress& dress) {
    ts::GameObject& root = ts::GameObject::create(id, area);
    root.transform().setLocalPosition(pos);
    auto& fo = root.addComponent<FactoryObject>();
    fo.ID = id;
    fo.startLevel = startLevel;
    fo.buildParticle = &buildEffect();
    fo.scale = 1.5f;
    for (int level = 0; level <= kLevels; ++level) {
        ts::GameObject& model = ts::GameObject::create("levelObjs" + std::to_string(level) + ":" + id, &root.transform());
        model.setActive(false);
        if (level == 0)
            mesh("ghost", &model.transform(), MeshShape::Box, vec3(0.0f, ghostSize.y * 0.5f, 0.0f), ghostSize, kGhost);
        else
            dress(model.transform(), level);
        fo.levelObjs.push_back(&model);
    }
    return fo;
}

void spawnerModel(ts::Transform& m, int level) {
    const float grow = 1.0f + 0.08f * static_cast<float>(level);
    mesh("body", &m, MeshShape::RoundedBox, vec3(0.0f, 0.7f * grow, 0.0f), vec3(1.8f, 1.4f, 1.6f) * grow,
         levelColor(level));
    mesh("hopper", &m, MeshShape::Cylinder, vec3(0.0f, 1.4f * grow + 0.4f, -0.2f), vec3(0.8f, 0.8f, 0.8f), kBelt);
    for (int i = 0; i < level; ++i)  // one light per level on the front
        mesh("light", &m, MeshShape::Sphere, vec3(-0.6f + 0.3f * static_cast<float>(i), 1.1f * grow, 0.85f * grow),
             vec3(0.18f), kWhite);
}

void exchangeModel(ts::Transform& m, int level) {
    const float h = 1.5f + 0.1f * static_cast<float>(level);
    for (float x : {-0.75f, 0.75f})
        mesh("pillar", &m, MeshShape::RoundedBox, vec3(x, h * 0.5f, 0.0f), vec3(0.3f, h, 0.5f), levelColor(level));
    mesh("beam", &m, MeshShape::RoundedBox, vec3(0.0f, h, 0.0f), vec3(1.9f, 0.35f, 0.6f), levelColor(level));
    // Every built exchange gives items their first look; from level 3 on a second arch the next.
    auto trigger = [&m](int tier, float z) {
        ts::GameObject& go = ts::GameObject::create("FactoryExchange" + std::to_string(tier), &m);
        go.transform().setLocalPosition({0.0f, 0.6f, z});
        auto& box = go.addComponent<ts::Collider>();
        box.setTrigger(true);
        box.setSize({1.2f, 1.0f, 0.2f});
        go.addComponent<FactoryExchange>().tier = tier;
    };
    trigger(1, -0.1f);
    if (level >= 3) trigger(2, 0.3f);
}

// The ATM and, beside it, the pile of bill models that fills with the ATM (more at higher levels).
void atmModel(FactoryManager& factory, ts::Transform& m, int level) {
    RunLook::model("atmBody", &m, "atm", vec3(0.0f), vec3(1.0f + 0.1f * static_cast<float>(level)));
    mesh("plinth", &m, MeshShape::Box, vec3(0.0f, 0.05f, 0.0f), vec3(1.8f, 0.1f, 1.4f), levelColor(level));
    ts::GameObject& stack = ts::GameObject::create("moneyStacks" + std::to_string(level - 1), &m);
    stack.transform().setLocalPosition({1.6f, 0.0f, 0.0f});
    const int bills = 12 + 4 * level;
    for (int i = 0; i < bills; ++i) {
        const float x = static_cast<float>(i % 2) * 0.55f, z = static_cast<float>((i / 2) % 2) * 0.32f;
        const float y = 0.06f + 0.12f * static_cast<float>(i / 4);
        RunLook::model("bill" + std::to_string(i), &stack.transform(), "bill", vec3(x, y, z), vec3(0.5f))
            .setActive(false);
    }
    factory.moneyStacks.push_back(&stack.transform());
}

void buildingModel(ts::Transform& m, int level) {
    const float h = 1.6f + 0.5f * static_cast<float>(level);
    mesh("walls", &m, MeshShape::Box, vec3(0.0f, h * 0.5f, 0.0f), vec3(3.0f, h, 2.4f), levelColor(level));
    mesh("roof", &m, MeshShape::Box, vec3(0.0f, h + 0.15f, 0.0f), vec3(3.3f, 0.3f, 2.7f), kBelt);
    for (int i = 0; i < level; ++i)  // a row of windows per level
        mesh("windows", &m, MeshShape::Box, vec3(1.51f, 0.9f + 0.5f * static_cast<float>(i), 0.0f),
             vec3(0.02f, 0.25f, 1.8f), {0.75f, 0.9f, 1.0f, 1.0f});
}

}  // namespace

void buildFactoryWorld(FactoryManager& factory, const glm::quat& facing) {
    ts::GameObject& area = ts::GameObject::create("factoryArea");
    area.transform().setPosition(kFactoryCentre);
    ts::Transform* a = &area.transform();
    mesh("island", a, MeshShape::RoundedBox, vec3(0.0f, -0.5f, 0.0f), vec3(12.0f, 1.0f, 14.0f), kGround);
    mesh("belt", a, MeshShape::Box, vec3(0.0f, 0.2f, -0.1f), vec3(0.9f, 0.4f, 7.0f), kBelt);

    factory.building = &factoryObject("building", a, vec3(-3.6f, 0.0f, 0.0f), 1, vec3(3.0f, 2.0f, 2.4f), buildingModel);
    factory.spawner = &factoryObject("spawner", a, vec3(0.0f, 0.0f, -4.6f), 0, vec3(2.0f, 1.6f, 1.8f), spawnerModel);
    factory.exchange = &factoryObject("exchange", a, vec3(0.0f, 0.0f, 0.0f), 0, vec3(1.9f, 1.6f, 0.6f), exchangeModel);
    factory.atm = &factoryObject("atm", a, vec3(0.0f, 0.0f, 4.6f), 1, vec3(1.4f, 2.2f, 1.2f),
                                 [&factory](ts::Transform& m, int level) { atmModel(factory, m, level); });
    factory.moneyPref = &moneyItem();

    // The signs over the ATM and the spawner stand square to the factory view, so they read
    // flat on screen, and sit over the belt's side of their objects, inside the picture.
    ts::Transform& atmSign = sign("atmSign", &factory.atm->transform(), vec3(0.0f, 3.0f, -0.9f), facing);
    mesh("plate", &atmSign, MeshShape::RoundedBox, vec3(0.0f, 0.0f, 0.08f), vec3(2.6f, 0.8f, 0.1f), kPlate);
    factory.atmTxt = &worldText("atmTxt", &atmSign, "", vec3(0.0f), 60.0f, kWhite);
    ts::GameObject& error = sign("AtmError", &factory.atm->transform(), vec3(0.0f, 4.0f, -0.9f), facing).gameObject();
    mesh("sign", &error.transform(), MeshShape::RoundedBox, vec3(0.0f, 0.0f, 0.08f), vec3(1.6f, 0.6f, 0.1f), kRed);
    worldText("caption", &error.transform(), "FULL!", vec3(0.0f), 56.0f, kWhite);
    error.setActive(false);
    factory.AtmError = &error;

    ts::Transform& rateSign = sign("rateSign", &factory.spawner->transform(), vec3(0.0f, 3.0f, 0.9f), facing);
    mesh("plate", &rateSign, MeshShape::RoundedBox, vec3(0.0f, 0.0f, 0.08f), vec3(1.9f, 0.8f, 0.1f), kPlate);
    factory.spawnRateTexts.push_back(
        &worldText("spawnRateTexts0", &rateSign, "1.0", vec3(-0.25f, 0.0f, 0.0f), 60.0f, kWhite));
    worldText("perSecond", &rateSign, "/s", vec3(0.55f, -0.04f, 0.0f), 44.0f, kWhite);
}
