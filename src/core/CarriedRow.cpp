/*
 * Changes the game manager's `moneys` list along with the scene objects, the hand score and the
 * follow factor. A bill joins at the back through take(), follow() moves the row sideways, and
 * collide() either removes the last bill or has the row cut through the manager's Slice(). A cut
 * passes bills from `moneys` to `moneysGround`, and throwAhead() empties that list again within
 * the same call. References in the lists can be empty, so the loops check each one before using
 * its bill.
 */
#include "core/CarriedRow.h"

#include <algorithm>

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "core/MoneyItem.h"
#include "core/SoundId.h"
#include "platform/Collider.h"
#include "platform/Engine.h"

namespace {

constexpr float kSlot = 0.5f;  // spacing of the row along the parent's z

void setCollider(ts::GameObject& go, bool on) {
    if (auto* c = go.getComponent<ts::Collider>()) c->setEnabled(on);
}

void setCarried(ts::GameObject& bill, bool carried) {
    if (auto* item = bill.getComponent<MoneyItem>()) item->setCarried(carried);
}

// An ATM without a child in the drop slot takes the bill at its own position.
const ts::Transform& dropPoint(const ts::GameObject& atm) {
    const ts::Transform* drop = slotIn(atm.transform(), ChildSlots::AtmDropPoint);
    return drop ? *drop : atm.transform();
}

}  // namespace

void CarriedRow::follow() {
    // The factor is also changed outside follow() and can leave the range 0 to 1; above 1 a bill
    // would overshoot what it chases.
    const float t = std::clamp(gm_.followDelay, 0.0f, 1.0f);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    ts::GameObject* base = gm_.cashBase.get();
    const glm::vec3 basePos = base ? base->transform().position() : glm::vec3(0.0f);

    ts::Transform* previous = nullptr;
    for (const auto& ref : gm_.moneys) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        ts::Transform& tr = bill->transform();
        // The first bill chases the base in world x; later ones chase the local x of the bill
        // ahead, which has already moved this frame. In a straight row with a factor of 0.3 and
        // the base 1 unit aside, the first bill moves 0.3 and the second 0.09.
        if (!previous) {
            glm::vec3 p = tr.position();
            p.x = lerp(p.x, basePos.x);
            tr.setPosition(p);
        } else {
            glm::vec3 p = tr.localPosition();
            p.x = lerp(p.x, previous->localPosition().x);
            tr.setLocalPosition(p);
        }
        previous = &tr;
    }

    if (ts::GameObject* parent = gm_.cashParent.get()) {
        ts::Transform& tr = parent->transform();
        // The parent takes the base's y and z but keeps its own x, since sideways motion belongs
        // to the single bills.
        tr.setPosition({tr.position().x, basePos.y, basePos.z});
    }
}

void CarriedRow::take(ts::GameObject& bill) {
    gm_.ProcessHandScore(true, bill);
    setCarried(bill, true);

    const float n = static_cast<float>(gm_.moneys.size());
    ts::GameObject* base = gm_.cashBase.get();
    ts::GameObject* parent = gm_.cashParent.get();
    bill.transform().setParent(parent ? &parent->transform() : nullptr, true);
    // `n` was read before the bill joins the list: the first bill sits at z 0.5, and with four
    // carried the fifth sits at 2.5.
    bill.transform().setLocalPosition({base ? base->transform().position().x : 0.0f, 0.0f, kSlot * (n + 1.0f)});
    if (auto* c = bill.getComponent<ts::Collider>()) c->isTrigger = true;
    gm_.moneys.push_back(&bill);
    // Called after push_back, so the pulse starts with the new bill.
    gm_.SnakeEffect();
    gm_.moments.Picked(bill, EX_GameManager::BillValue(bill));
}

void CarriedRow::pulse() {
    gm_.delay = 0.0f;
    for (auto it = gm_.moneys.rbegin(); it != gm_.moneys.rend(); ++it) {
        ts::GameObject* bill = it->get();
        // The delay grows from the row's end toward the hand: the last bill starts at 0.02 s, the
        // third from the end at 0.06 s. An empty reference still uses up its step.
        gm_.delay += 0.02f;
        if (!bill) continue;
        ts::Transform& tr = bill->transform();
        ts::TweenDef grow = ts::TweenDef::scale(tr, glm::vec3(1.5f), 0.06f);
        grow.delay = gm_.delay;
        ts::Ref<ts::Transform> ref(&tr);
        ts::Tweens().start(grow).onComplete([ref] {
            if (ts::Transform* t = ref.get()) {
                ts::TweenDef back = ts::TweenDef::scale(*t, glm::vec3(1.0f), 0.06f);
                back.ease = ts::Ease::InQuart;
                ts::Tweens().start(back);
            }
        });
    }
}

void CarriedRow::collide(ts::GameObject& cash, ts::GameObject& target, bool obs) {
    auto& moneys = gm_.moneys;
    const auto it = std::find(moneys.begin(), moneys.end(), &cash);
    // A bill that has already left the row is ignored, so a repeated contact changes nothing.
    if (it == moneys.end()) return;
    if (it + 1 != moneys.end()) {
        gm_.Slice(static_cast<int>(it - moneys.begin()), target.transform().position());
        return;
    }

    ts::Transform& tr = cash.transform();
    const float value = EX_GameManager::BillValue(cash);
    if (obs)
        ts::Tweens().start(ts::TweenDef::move(tr, target.transform().position(), 0.5f));
    else
        depositAtTrackAtm(cash, target, value);
    // Switched off at once so the shrinking bill touches nothing more; it is destroyed at 0.55 s,
    // just after the 0.5 s tweens end.
    setCollider(cash, false);
    gm_.followDelay -= EX_GameManager::kFollowPerBill;
    ts::Tweens().start(ts::TweenDef::scale(tr, glm::vec3(0.0f), 0.5f));
    ts::Scenes().destroy(cash, 0.55f);
    moneys.pop_back();
    // Only an obstacle takes the value out of the hand score; a deposited bill stays counted
    // there. The bill is popped by now, so lost() reports at the new end.
    if (obs) {
        gm_.handScore -= value;
        lost(value);
    }
}

void CarriedRow::depositAtTrackAtm(ts::GameObject& cash, ts::GameObject& target, float value) {
    if (auto* atm = target.getComponent<MoneyItem>()) atm->tookBill(true);
    ts::Tweens().start(ts::TweenDef::move(cash.transform(), dropPoint(target).position(), 0.5f));
    gm_.atmCollectedMoney += value;
    ts::Sound().play(SoundId::AtmDeposit);
    gm_.atmCollectedObjCount += 1.0f;
    gm_.moments.Deposited(target, value);
}

void CarriedRow::lost(float value) {
    if (value <= 0.0f) return;
    ts::GameObject* end = gm_.moneys.empty() ? gm_.cashBase.get() : gm_.moneys.back().get();
    if (end) gm_.moments.Lost(*end, value);
}

void CarriedRow::slice(int index, glm::vec3 pos) {
    ts::Sound().play(SoundId::Hit);
    // The loop walks a copy because it erases from `moneys` as it goes.
    const std::vector<ts::Ref<ts::GameObject>> carried = gm_.moneys;
    int i = 1;
    float value = 0.0f;
    for (const auto& ref : carried) {
        // collide() passes a zero-based index while `i` starts at 1. A hit on index 3 in a row of
        // six removes positions 3 to 6 and keeps two bills; for index 0 or 1 the whole row leaves.
        const bool leaves = i++ >= index;
        ts::GameObject* bill = ref.get();
        if (!leaves || !bill) continue;
        gm_.followDelay -= EX_GameManager::kFollowPerBill;
        setCollider(*bill, false);
        value += EX_GameManager::BillValue(*bill);
        gm_.handScore -= EX_GameManager::BillValue(*bill);
        bill->transform().setParent(nullptr, true);
        setCarried(*bill, false);
        gm_.moneys.erase(std::find(gm_.moneys.begin(), gm_.moneys.end(), ref));
        gm_.moneysGround.push_back(ref);
    }
    lost(value);
    throwAhead(pos);
}

// The cut bills land 6 to 12 units past the obstacle, to be picked up again.
void CarriedRow::throwAhead(glm::vec3 pos) {
    ts::Random& random = ts::Engine::get().random();
    for (const auto& ref : gm_.moneysGround) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        // Undoes a scale that a pulse may have left on the bill.
        bill->transform().setLocalScale(glm::vec3(1.0f));
        const float x = random.range(-2.0f, 2.0f);
        const float z = random.range(pos.z + 6.0f, pos.z + 12.0f);
        ts::TweenDef jump = ts::TweenDef::jump(bill->transform(), {x, 1.0f, z}, 2.0f, 1, 1.0f);
        jump.ease = ts::Ease::OutBounce;
        // slice() switched the collider off; it comes back only on landing, so the bill cannot be
        // picked up in the air.
        ts::Tweens().start(jump).onComplete([ref] {
            if (ts::GameObject* b = ref.get()) setCollider(*b, true);
        });
    }
    // The callbacks hold their own copies of the references. Left in the list, these bills would
    // be thrown again at the next cut.
    gm_.moneysGround.clear();
}

void CarriedRow::destroyAll() {
    for (const auto& ref : gm_.moneys)
        if (ts::GameObject* bill = ref.get()) ts::Scenes().destroy(*bill);
    gm_.handScore = 0.0f;
    gm_.moneys.clear();
}
