/*
 * Builds the run's bill, pile bill and knock-off bursts in code and keeps them as prefabs under
 * fixed paths. registerAll() files each builder with the engine's resources, and bill(),
 * pileBill() and buildBill() fetch them back by path. A bill looks up its three bursts while it is
 * being built, so they must be registered by then. placeBill() uses the result of bill() at once,
 * so registerAll() has to run before it; it makes a cash bill and switches it to the kind asked
 * for.
 */
#include "scenes/RunPrefabs.h"

#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "run/RunLook.h"
#include "world/HitCheck.h"

namespace RunPrefabs {

namespace {

using glm::vec3;
using glm::vec4;
using ts::MeshShape;

const char* const kBill = "Run/Bill";
const char* const kPileBill = "Run/PileBill";
const char* const kBursts[] = {"Run/MoneyBurst", "Run/GoldBurst", "Run/GemBurst"};

const ts::Prefab* find(const char* path) { return ts::Assets().load(path); }

// A kind model: the pop animation scales this holder (resting at 2); the mesh inside sets the size.
ts::GameObject& kindModel(const char* name, ts::Transform& bill, const char* model, bool shown) {
    ts::GameObject& holder = ts::GameObject::create(name, &bill);
    holder.transform().setLocalScale(vec3(2.0f));
    RunLook::model(std::string(name) + "Model", &holder.transform(), model, vec3(0.0f), vec3(1.5f));
    // The hidden kinds are built along with the shown one, so changing a bill's kind later is only
    // a matter of active flags.
    holder.setActive(shown);
    return holder;
}

ts::GameObject& buildBill(ts::Transform* parent) {
    ts::GameObject& go = ts::GameObject::create("Cash", parent);
    go.setTag(Tags::Cash);
    go.transform().setPosition(vec3(0.0f));
    auto& box = go.addComponent<ts::Collider>();
    box.setSize({0.8f, 1.6f, 0.45f});
    go.addComponent<ts::Rigidbody>();
    auto& hc = go.addComponent<HitCheck>();
    hc.cash = kindModel("cash", go.transform(), "bill", true);
    hc.gold = kindModel("gold", go.transform(), "goldbar", false);
    hc.gem = kindModel("gem", go.transform(), "gem", false);
    hc.moneyParticle = find(kBursts[0]);
    hc.goldParticle = find(kBursts[1]);
    hc.gemParticle = find(kBursts[2]);
    return go;
}

ts::GameObject& buildPileBill(ts::Transform* parent) {
    ts::GameObject& go = ts::GameObject::create("PileBill", parent);
    go.transform().setPosition({0.0f, -40.0f, 0.0f});
    RunLook::mesh("bundle", &go.transform(), MeshShape::RoundedBox, vec3(0.0f), {1.6f, 0.28f, 1.0f}, RunLook::kCashGreen);
    // The band is slightly taller and deeper than the bundle (0.29 against 0.28, 1.02 against
    // 1.0), so its faces stand just outside the green ones instead of sharing a plane with them.
    RunLook::mesh("band", &go.transform(), MeshShape::Box, vec3(0.0f), {0.3f, 0.29f, 1.02f},
                  {0.95f, 0.93f, 0.80f, 1.0f});
    // Pillars under every bill make the column solid down to the ground however far apart
    // the last bill sits.
    RunLook::mesh("pillar", &go.transform(), MeshShape::Box, {0.0f, -130.14f, 0.0f}, {1.5f, 260.0f, 0.92f},
                  RunLook::kCashDark)
        .getComponent<ts::MeshRenderer>()
        ->castShadow = false;
    return go;
}

ts::Prefab burst(const char* path, vec4 color) {
    return ts::Prefab(path, [path, color](ts::Transform* parent) -> ts::GameObject& {
        // Skips the four characters of "Run/", so "Run/GoldBurst" names its object "GoldBurst".
        // The lambda keeps only the pointer, so the path must outlive the prefab, as the literals
        // in kBursts do.
        ts::GameObject& go = ts::GameObject::create(path + 4, parent);
        auto& ps = go.addComponent<ts::ParticleSystem>();
        ps.color = color;
        ps.burstCount = 14;
        ps.speed = 4.0f;
        ps.size = 0.14f;
        ps.lifetime = 0.7f;
        ps.play();
        return go;
    });
}

}  // namespace

void registerAll() {
    ts::Resources& res = ts::Assets();
    // The bill's entry stands for the whole set: when it is found, none of the five is added
    // again.
    if (res.load(kBill)) return;
    res.add(kBursts[0], burst(kBursts[0], RunLook::kCashGreen));
    res.add(kBursts[1], burst(kBursts[1], RunLook::kGold));
    res.add(kBursts[2], burst(kBursts[2], RunLook::kGem));
    res.add(kBill, ts::Prefab(kBill, buildBill));
    res.add(kPileBill, ts::Prefab(kPileBill, buildPileBill));
}

const ts::Prefab* bill() { return find(kBill); }
const ts::Prefab* pileBill() { return find(kPileBill); }

ts::GameObject& placeBill(BillKind kind, const glm::vec3& pos, ts::Transform* parent) {
    ts::GameObject& go = bill()->instantiate(pos, glm::quat(1, 0, 0, 0), parent);
    // buildBill() already shows the cash model, so cash needs no change. For a gem, goldCheck
    // becomes false and gemCheck true, the cash holder is hidden and the gem holder shown.
    if (kind != BillKind::Cash) {
        auto* hc = go.getComponent<HitCheck>();
        hc->goldCheck = kind == BillKind::Gold;
        hc->gemCheck = kind == BillKind::Gem;
        hc->cash->setActive(false);
        (kind == BillKind::Gold ? hc->gold : hc->gem)->setActive(true);
    }
    return go;
}

}  // namespace RunPrefabs
