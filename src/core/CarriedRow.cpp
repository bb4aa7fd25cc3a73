/*
 * Moves and animates the carried bills in `gm_.moneys`, ordered from the hand outward, and keeps
 * the hand score and follow factor in step as bills join or leave. Each frame follow() slides the
 * row sideways, then runWaves() turns pulse waves into swells by row position and swell() scales
 * the bills from them, in that order. A pickup goes through take(), which starts a wave; a touch
 * goes through collide(), which lets the last bill go or cuts the row with slice() and
 * throwAhead(). The row can change between frames, so waves are clipped to its size before they
 * index it.
 */
#include "core/CarriedRow.h"

#include <algorithm>
#include <cmath>

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "core/MoneyItem.h"
#include "core/SoundId.h"
#include "platform/Collider.h"
#include "platform/Ease.h"
#include "platform/GameTime.h"
#include "platform/Random.h"
#include "platform/TweenEngine.h"
#include "platform/services/Services.h"

namespace {

constexpr float kSlot = 0.5f;  // spacing of the row along the parent's z
// The pulse: a wave a bill every step, each bill swelling to kSwell and back.
constexpr double kPulseStep = 0.02;
// A full swell lasts about 0.12 s against a 0.02 s step, so around six neighbours swell at once.
constexpr float kGrowFor = 0.06f, kShrinkFor = 0.06f;
constexpr float kSwell = 1.5f;
constexpr float kBillLeaves = 0.5f;   // s: a bill that leaves the row flies into what took it and shrinks away
constexpr float kGoneAfter = 0.55f;   // s: just after it has shrunk
constexpr float kThrowFlight = 1.0f;  // s: a cut bill's hop to where it lands

void setCollider(ts::GameObject& go, bool on) {
    if (auto* c = go.getComponent<ts::Collider>()) c->setEnabled(on);
}

void setCarried(ts::GameObject& bill, bool carried) {
    if (auto* item = bill.getComponent<MoneyItem>()) item->setCarried(carried);
}

// An ATM without that child takes the bill at its own position.
const ts::Transform& dropPoint(const ts::GameObject& atm) {
    const ts::Transform* drop = slotIn(atm.transform(), ChildSlots::AtmDropPoint);
    return drop ? *drop : atm.transform();
}

}  // namespace

void CarriedRow::follow() {
    // onUpdate() recomputes followDelay after this call, so the factor is the last frame's, less
    // what collisions took off since. Outside Play it is not capped there; the clamp keeps a long
    // row from overshooting.
    const float t = std::clamp(gm_.followDelay, 0.0f, 1.0f);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    ts::GameObject* base = gm_.cashBase.get();
    const glm::vec3 basePos = base ? base->transform().position() : glm::vec3(0.0f);

    ts::Transform* previous = nullptr;
    for (const auto& ref : gm_.moneys) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        ts::Transform& tr = bill->transform();
        // The first live bill chases the hand in world space; the others chase their already moved
        // neighbour in local space, so a sideways move fades along the row. With t 0.3, the parent
        // at x 0 and the hand jumping from 0 to 1, the first three bills reach 0.3, 0.09 and 0.027
        // in that frame.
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
        // x is left alone, as the bills make the sideways motion themselves.
        tr.setPosition({tr.position().x, basePos.y, basePos.z});
    }

    const double now = ts::Time().time();
    runWaves(now);
    swell(now);
}

void CarriedRow::take(ts::GameObject& bill) {
    gm_.ProcessHandScore(true, bill);
    setCarried(bill, true);

    // Read before push_back: the first bill sits at 0.5, the third (n = 2) at 1.5.
    const float n = static_cast<float>(gm_.moneys.size());
    ts::GameObject* base = gm_.cashBase.get();
    ts::GameObject* parent = gm_.cashParent.get();
    bill.transform().setParent(parent ? &parent->transform() : nullptr, true);
    bill.transform().setLocalPosition({base ? base->transform().position().x : 0.0f, 0.0f, kSlot * (n + 1.0f)});
    if (auto* c = bill.getComponent<ts::Collider>()) c->setTrigger(true);
    gm_.moneys.push_back(&bill);
    // After push_back, so the wave's length counts the new bill and starts at it.
    gm_.SnakeEffect();
    gm_.moments.picked(bill, EX_GameManager::BillValue(bill));
}

void CarriedRow::pulse() {
    // Also brings lowWater_ to the present size, so the new wave's reach does not exceed it;
    // runWaves() relies on that.
    clipWaves();
    const int length = static_cast<int>(gm_.moneys.size());
    gm_.delay = static_cast<float>(kPulseStep) * static_cast<float>(length);
    // From the frame's start, as a tween started now counts this frame's time.
    waves_.push_back(Wave{ts::Time().time() - ts::Time().deltaTime(), length, length, 0});
}

// A cut row keeps its waves from the bills that left, and from the ones that may take
// their places.
void CarriedRow::clipWaves() {
    const size_t size = gm_.moneys.size();
    if (size < lowWater_)
        for (Wave& w : waves_) w.reach = std::min(w.reach, static_cast<int>(size));
    lowWater_ = size;
}

void CarriedRow::runWaves(double now) {
    clipWaves();
    swells_.resize(gm_.moneys.size());
    size_t kept = 0;
    for (Wave& w : waves_) {
        // With length 5 and start 1.00, at 1.05 the wave has made floor(0.05 / 0.02) = 2 steps and
        // has met bills 4 and 3. A slow frame catches up on the steps it skipped.
        const int upTo = static_cast<int>(std::min<double>(w.length, std::floor((now - w.start) / kPulseStep)));
        for (int k = w.passed + 1; k <= upTo; ++k) {
            const int i = w.length - k;
            // The wave still spends the steps of places that were cut, so the remaining bills
            // swell on time. After clipping, reach is at most the row's size, which keeps the
            // index in range.
            if (i >= w.reach) continue;
            ts::GameObject* bill = gm_.moneys[static_cast<size_t>(i)].get();
            if (!bill) continue;
            Swell& s = swells_[static_cast<size_t>(i)];
            const double meets = w.start + kPulseStep * k;
            if (s.on && s.bill == bill->id() && meets <= s.start) continue;  // a later wave is here already
            // Starts at the step's exact time, not the frame's, and from the bill's present scale,
            // so one caught mid-swell grows on without a jump.
            s = Swell{bill->id(), meets, bill->transform().localScale(), true, false};
        }
        w.passed = std::max(w.passed, upTo);
        if (w.passed < w.length && w.reach > 0) waves_[kept++] = w;
    }
    waves_.resize(kept);
}

// Grows, then shrinks from the frame it reached full size, as two tweens one after the other would.
void CarriedRow::swell(double now) {
    // Needs runWaves() just before it: that sizes swells_ to the row, so i is valid in both lists.
    for (size_t i = 0; i < swells_.size(); ++i) {
        Swell& s = swells_[i];
        if (!s.on) continue;
        ts::GameObject* bill = gm_.moneys[i].get();
        if (!bill || bill->id() != s.bill) {
            s.on = false;
            continue;
        }
        const float t = static_cast<float>(now - s.start);
        glm::vec3 scale;
        if (!s.shrinking) {
            const float e = ts::evaluateEase(ts::Ease::OutQuad, t < kGrowFor ? t / kGrowFor : 1.0f);
            scale = glm::mix(s.from, glm::vec3(kSwell), e);
            if (t >= kGrowFor) {
                s.shrinking = true;
                s.start = now;
            }
        } else {
            if (t <= 0.0f) continue;
            const float e = ts::evaluateEase(ts::Ease::InQuart, t < kShrinkFor ? t / kShrinkFor : 1.0f);
            scale = glm::mix(glm::vec3(kSwell), glm::vec3(1.0f), e);
            s.on = t < kShrinkFor;
        }
        bill->transform().setLocalScale(scale);
    }
}

void CarriedRow::collide(ts::GameObject& cash, ts::GameObject& target, bool obs) {
    auto& moneys = gm_.moneys;
    const auto it = std::find(moneys.begin(), moneys.end(), &cash);
    // A bill that has already left the row is ignored, so a repeated touch takes nothing more.
    if (it == moneys.end()) return;
    // A hit on any bill but the last cuts the row even when the target is an ATM; nothing is
    // deposited on this path.
    if (it + 1 != moneys.end()) {
        gm_.Slice(static_cast<int>(it - moneys.begin()), target.transform().position());
        return;
    }

    ts::Transform& tr = cash.transform();
    const float value = EX_GameManager::BillValue(cash);
    if (obs) {
        ts::Tweens().start(ts::TweenDef::move(tr, target.transform().position(), kBillLeaves));
    } else {
        depositAtTrackAtm(cash, target, value);
    }
    setCollider(cash, false);
    gm_.followDelay -= EX_GameManager::kFollowPerBill;
    ts::Tweens().start(ts::TweenDef::scale(tr, glm::vec3(0.0f), kBillLeaves));
    ts::Scenes().destroy(cash, kGoneAfter);
    // Removed before lost() runs, which looks for the row's new last bill.
    moneys.pop_back();
    // A deposited bill's value stays in handScore and is added to atmCollectedMoney as well; only
    // an obstacle takes it away.
    if (obs) {
        gm_.handScore -= value;
        lost(value);
    }
}

void CarriedRow::depositAtTrackAtm(ts::GameObject& cash, ts::GameObject& target, float value) {
    if (auto* atm = target.getComponent<MoneyItem>()) atm->tookBill(true);
    ts::Tweens().start(ts::TweenDef::move(cash.transform(), dropPoint(target).position(), kBillLeaves));
    gm_.atmCollectedMoney += value;
    ts::Sound().play(SoundId::AtmDeposit);
    gm_.atmCollectedObjCount += 1.0f;
    gm_.moments.deposited(target, value);
}

void CarriedRow::lost(float value) {
    if (value <= 0.0f) return;
    ts::GameObject* end = gm_.moneys.empty() ? gm_.cashBase.get() : gm_.moneys.back().get();
    if (end) gm_.moments.lost(*end, value);
}

void CarriedRow::slice(int index, glm::vec3 pos) {
    ts::Sound().play(SoundId::Hit);
    // A copy, as the loop erases from the row itself.
    const std::vector<ts::Ref<ts::GameObject>> carried = gm_.moneys;
    int i = 1;
    float value = 0.0f;
    for (const auto& ref : carried) {
        // In a row of 5 hit at its third bill, index is 2: i = 1 stays, i = 2 to 5 leave. Dead
        // entries are counted too, so places match the caller's index.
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
    ts::Random& random = ts::Rng();
    for (const auto& ref : gm_.moneysGround) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        // The bill may have been cut mid-swell, and swell() no longer touches it once it is out of
        // the row.
        bill->transform().setLocalScale(glm::vec3(1.0f));
        const float x = random.range(-2.0f, 2.0f);
        const float z = random.range(pos.z + 6.0f, pos.z + 12.0f);
        ts::TweenDef jump = ts::TweenDef::jump(bill->transform(), {x, 1.0f, z}, 2.0f, 1, kThrowFlight);
        jump.ease = ts::Ease::OutBounce;
        // The collider slice() turned off comes back only on landing. The ref is captured, not the
        // pointer, as the bill may be destroyed during the hop.
        ts::Tweens().start(jump).onComplete([ref] {
            if (ts::GameObject* b = ref.get()) setCollider(*b, true);
        });
    }
    // Emptied so the next cut does not throw these bills again.
    gm_.moneysGround.clear();
}

void CarriedRow::destroyAll() {
    for (const auto& ref : gm_.moneys)
        if (ts::GameObject* bill = ref.get()) ts::Scenes().destroy(*bill);
    // The waves need no reset: once clipped to an empty row their reach is 0 and runWaves() drops
    // them.
    gm_.handScore = 0.0f;
    gm_.moneys.clear();
}
