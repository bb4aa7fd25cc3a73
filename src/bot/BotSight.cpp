#include "bot/BotSight.h"

#include <algorithm>
#include <cmath>

#include "core/EX_GameManager.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "services/AbVariants.h"
#include "world/HitCheck.h"
#include "world/Traps.h"

namespace {

// Where a Traps object can reach over its cycle, as offsets from its rest pose.
void sweep(const Traps* traps, float& minDx, float& maxDx, float& minDz, float& maxDz, bool& turns) {
    minDx = maxDx = minDz = maxDz = 0.0f;
    turns = false;
    if (!traps) return;
    glm::vec3 at(0.0f);
    for (const Phase& p : traps->Phases) {
        if (p.mode == mode::explode) break;
        if (p.mode == mode::rotate) turns = true;
        if (p.mode != mode::move) continue;
        at += p.vector;
        minDx = std::min(minDx, at.x);
        maxDx = std::max(maxDx, at.x);
        minDz = std::min(minDz, at.z);
        maxDz = std::max(maxDz, at.z);
    }
}

void addZones(const char* tag, BotZone::Kind kind, std::vector<BotZone>& out) {
    for (ts::GameObject* go : ts::Scenes().findGameObjectsWithTag(tag)) {
        const ts::Collider* c = go->getComponent<ts::Collider>();
        if (!c) continue;
        glm::vec3 mn, mx;
        c->worldBounds(mn, mx);
        float minDx, maxDx, minDz, maxDz;
        bool turns;
        sweep(go->getComponent<Traps>(), minDx, maxDx, minDz, maxDz, turns);
        if (turns) {
            // A turning box can reach as far as its corners.
            const float cx = (mn.x + mx.x) * 0.5f, cz = (mn.z + mx.z) * 0.5f;
            const float r = std::hypot(mx.x - mn.x, mx.z - mn.z) * 0.5f;
            mn.x = cx - r, mx.x = cx + r, mn.z = cz - r, mx.z = cz + r;
        }
        out.push_back({mn.x + minDx, mx.x + maxDx, mn.z + minDz, mx.z + maxDz, kind});
    }
}

}  // namespace

void BotSight::gather() {
    zones_.clear();
    addZones(Tags::CreditCard, BotZone::Obstacle, zones_);
    addZones(Tags::Hand, BotZone::Obstacle, zones_);
    // ATMs only matter to the runner itself, and only when they push it back.
    // An ATM banks the row's outer end: safe money, but gates no longer raise it. When ATMs
    // push back, the runner itself must also keep clear.
    addZones(Tags::Atm, AbVariants::atmPushback() ? BotZone::BodyOnly : BotZone::Bank,
             zones_);
    addZones(Tags::Change, BotZone::Upgrade, zones_);
    addZones(Tags::ChangeLow, BotZone::Downgrade, zones_);
    std::sort(zones_.begin(), zones_.end(), [](const BotZone& a, const BotZone& b) { return a.minZ < b.minZ; });
    gatherBills();
}

void BotSight::gatherBills() {
    bills_.clear();
    for (HitCheck* hc : ts::Scenes().findObjectsOfType<HitCheck>())
        if (!hc->atm) bills_.push_back({hc});
}

void BotSight::looseBills(float from, float to, std::vector<BotBill>& out) {
    out.clear();
    const float income = EX_GameManager::IncomePerBill();  // once a look, not once a bill
    for (SeenBill& bill : bills_) {
        const HitCheck* hc = bill.check.get();
        if (!hc || hc->hit) continue;
        const ts::Transform& t = hc->transform();
        if (!bill.seen || t.version() != bill.version) {
            // Brought up to date first: the version moves at the next change only then.
            t.localToWorld();
            bill.at = t.position();
            bill.version = t.version();
            bill.seen = true;
        }
        const glm::vec3 p = bill.at;
        if (p.z < from || p.z > to || !hc->isActiveAndEnabled()) continue;
        out.push_back({p.x, p.z, EX_GameManager::KindFactor(hc) * income});
    }
}
