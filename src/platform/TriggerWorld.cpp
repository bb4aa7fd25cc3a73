#include "platform/TriggerWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/BoxBounds.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace ts {
namespace {

constexpr uint32_t kNone = UINT32_MAX;
// Sleepers longer than this along z are searched by every moving box, the others within a
// window behind a box's start of twice the longest of them (the margin covers rounding).
constexpr float kLongBox = 8.0f;
// A box awake this many steps without a change falls asleep: a box moved every frame
// stays awake through a frame with two steps.
constexpr uint8_t kQuietStepsToSleep = 3;

// Enabled, active in the hierarchy, and nothing up the tree is about to be destroyed.
bool takesPart(const Component& c) {
    const GameObject& go = c.gameObject();
    return c.enabled() && go.activeInHierarchy() && !go.pendingDestroyInHierarchy();
}

bool overlaps(float aMin, float aMax, float bMin, float bMax) { return aMin < bMax && bMin < aMax; }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bit for bit, in two compares. (A NaN equals itself here, so a broken box is not placed
// again for nothing.)
bool same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The collider behind an id, if it still exists and takes part.
Collider* actingCollider(ObjectId id) {
    auto* c = static_cast<Collider*>(ObjectRegistry::find(id));
    return c && takesPart(*c) ? c : nullptr;
}

template <class B>
bool byMinZ(const B& a, const B& b) {
    return a.minZ < b.minZ;
}

// Nearly sorted lists (the moving boxes from step to step) by insertion; a list far from
// sorted (everything woken at once) by a full sort once the insertion has moved too much.
template <class B>
void sortByMinZ(std::vector<B>& list) {
    size_t moves = 0;
    const size_t budget = 8 * list.size() + 64;
    for (size_t i = 1; i < list.size(); ++i) {
        if (!byMinZ(list[i], list[i - 1])) continue;
        const B moving = list[i];
        size_t j = i;
        for (; j > 0 && byMinZ(moving, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = moving;
        moves += i - j;
        if (moves > budget) {
            std::sort(list.begin(), list.end(), byMinZ<B>);
            return;
        }
    }
}

}  // namespace

void TriggerWorld::add(Collider& c) {
    // Called from the collider's constructor: it has no object yet, so no bounds either.
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
        proxies_[i] = Proxy{};
    } else {
        i = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    proxies_[i].collider = &c;
    c.proxy_ = i;
    tell(i);
}

void TriggerWorld::remove(Collider& c) {
    if (c.proxy_ == kNone) return;
    const uint32_t i = c.proxy_;
    Proxy& p = proxies_[i];
    assert(p.collider == &c);
    if (p.transform) {
        --p.transform->watchers_;
        p.transform->watchProxy_ = kNone;  // any other collider there is found by looking
    }
    wake(p);
    p.collider = nullptr;
    c.proxy_ = kNone;
    // An awake one is freed by the step that finds it gone: its index is in awake_.
    if (p.awake) ++gone_;
    else free_.push_back(i);
}

void TriggerWorld::addBody(Rigidbody& b) {
    ++bodyEpoch_;
    bodyChanged(b);
}

void TriggerWorld::removeBody(Rigidbody& b) {
    ++bodyEpoch_;
    if (b.moving_ == kNone) return;
    assert(movingBodies_[b.moving_] == &b);
    Rigidbody* last = movingBodies_.back();
    movingBodies_[b.moving_] = last;
    last->moving_ = b.moving_;
    movingBodies_.pop_back();
    b.moving_ = kNone;
}

void TriggerWorld::colliderChanged(Collider& c) {
    if (c.proxy_ != kNone) tell(c.proxy_);
}

void TriggerWorld::transformChanged(Transform& t) {
    if (t.watchProxy_ != kNone) {
        tell(t.watchProxy_);
        return;
    }
    for (const auto& comp : t.gameObject().components())
        if (auto* c = comp->as<Collider>(); c && c->proxy_ != kNone) tell(c->proxy_);
}

void TriggerWorld::bodyChanged(Rigidbody& b) {
    if (b.moving_ != kNone || b.isKinematic_ || b.velocity_ == glm::vec3(0.0f)) return;
    b.moving_ = static_cast<uint32_t>(movingBodies_.size());
    movingBodies_.push_back(&b);
}

void TriggerWorld::tell(uint32_t i) {
    Proxy& p = proxies_[i];
    p.told = true;
    if (p.awake) return;
    p.awake = true;
    awake_.push_back(i);
}

void TriggerWorld::clear() {
    pairs_.clear();
    previous_.clear();
    entered_.clear();
    left_.clear();
    allTold_ = true;
}

void TriggerWorld::step(float dt) {
    ++step_;
    integrate(dt);
    hearChanges();
    lookAtAwake();

    previous_.swap(pairs_);
    findPairs();
    settle();
    // The pairs that stood keep their order; only the ones found need sorting.
    std::sort(found_.begin(), found_.end());
    pairs_.clear();
    std::merge(kept_.begin(), kept_.end(), found_.begin(), found_.end(), std::back_inserter(pairs_));
    entered_.clear();
    left_.clear();
    std::set_difference(pairs_.begin(), pairs_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered_));
    std::set_difference(previous_.begin(), previous_.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(left_));

    // Only now, with no list being walked, may game code run.
    dispatch(left_, false);
    dispatch(entered_, true);
}

void TriggerWorld::integrate(float dt) {
    for (size_t i = 0; i < movingBodies_.size();) {
        Rigidbody* b = movingBodies_[i];
        if (b->isKinematic_ || b->velocity_ == glm::vec3(0.0f)) {
            Rigidbody* last = movingBodies_.back();
            movingBodies_[i] = last;
            last->moving_ = static_cast<uint32_t>(i);
            movingBodies_.pop_back();
            b->moving_ = kNone;
            continue;
        }
        ++i;
        if (!takesPart(*b)) continue;
        Transform& t = b->transform();
        t.setPosition(t.position() + b->velocity_ * dt);
    }
}

void TriggerWorld::hearChanges() {
    // A body that came or went may be any box's attached one.
    if (allTold_ || heardEpoch_ != bodyEpoch_) {
        for (uint32_t i = 0; i < proxies_.size(); ++i)
            if (proxies_[i].collider) tell(i);
        allTold_ = false;
        heardEpoch_ = bodyEpoch_;
    }
}

void TriggerWorld::place(Proxy& p) {
    const Collider& c = *p.collider;
    if (!p.object) {
        p.object = &c.gameObject();
        p.transform = &p.object->transform();
        p.transform->watchProxy_ = ++p.transform->watchers_ == 1 ? c.proxy_ : kNone;
    }
    p.trigger = c.isTrigger_;
    const Transform& t = *p.transform;
    if (!p.seen || t.version() != p.seenVersion || !same(c.center_, p.center) || !same(c.size_, p.size)) {
        p.seen = true;
        p.center = c.center_;
        p.size = c.size_;
        p.standing = p.object->activeInHierarchy() && !p.object->pendingDestroyInHierarchy();
        // Off the tree, it keeps its last bounds; coming back moves the version, and it is
        // placed then.
        if (p.standing) {
            const glm::mat4& m = t.localToWorld();
            glm::vec3 mn, mx;
            boxBounds(glm::mat3(m), glm::vec3(m[3]), c.center_, c.size_, mn, mx);
            // A box off to infinity touches nothing.
            p.finiteBox = finite(mn) && finite(mx);
            if (p.finiteBox) {
                p.minX = mn.x;
                p.maxX = mx.x;
                p.minY = mn.y;
                p.maxY = mx.y;
                p.minZ = mn.z;
                p.maxZ = mx.z;
            }
        }
        p.seenVersion = t.version();
    }
    // Disabled boxes are placed all the same: switched on, it needs no change to be right.
    p.acting = c.enabled() && p.standing && p.finiteBox;
}

// Sorts this step's awake boxes into the moving (changed) and the quiet.
void TriggerWorld::lookAtAwake() {
    moving_.clear();
    drowsy_.clear();
    nextAwake_.clear();
    for (const uint32_t i : awake_) {
        Proxy& p = proxies_[i];
        if (!p.collider) {
            p.awake = false;
            free_.push_back(i);
            --gone_;
            continue;
        }
        if (p.told) {
            p.told = false;
            p.quietSteps = 0;
            p.placedStep = step_;
            wake(p);
            place(p);
            if (p.acting) moving_.push_back(boxOf(p, i));
            else nextAwake_.push_back(i);
            continue;
        }
        if (p.acting) drowsy_.push_back(boxOf(p, i));
        if (p.acting && ++p.quietSteps < kQuietStepsToSleep) nextAwake_.push_back(i);
        else if (!p.acting) p.awake = false;  // nothing to search for until something changes
    }
    sortByMinZ(moving_);
    std::sort(drowsy_.begin(), drowsy_.end(), byMinZ<Box>);
    // Next step's list starts in this step's order of the moving: nearly sorted again.
    for (const Box& b : moving_) nextAwake_.push_back(b.proxy);
}

Rigidbody* TriggerWorld::bodyOf(Proxy& p) {
    // Asked right after place(), when the version it saw is the transform's own.
    const uint32_t version = p.seenVersion;
    if (!p.bodyKnown || p.bodyEpoch != bodyEpoch_ || (!p.bodyOwn && p.bodyVersion != version)) {
        p.body = p.collider->attachedRigidbody();
        p.bodyOwn = p.body && &p.body->gameObject() == p.object;
        p.bodyEpoch = bodyEpoch_;
        p.bodyVersion = version;
        p.bodyKnown = true;
    }
    return p.body;
}

TriggerWorld::Box TriggerWorld::boxOf(Proxy& p, uint32_t index) {
    return Box{p.minZ, p.maxZ, p.minX, p.maxX, p.minY, p.maxY, bodyOf(p), index, p.trigger};
}

void TriggerWorld::wake(Proxy& p) {
    if (p.still == kNone) return;
    (p.stillLong ? stillLong_ : still_)[p.still].proxy = kNone;
    ++stillGone_;
    p.still = kNone;
}

// A pair of two boxes that did not change this step stands as it was.
bool TriggerWorld::stays(ObjectId collider) const {
    const auto* c = static_cast<const Collider*>(ObjectRegistry::find(collider));
    if (!c || c->proxy_ == kNone) return false;
    const Proxy& p = proxies_[c->proxy_];
    return p.acting && p.placedStep != step_;
}

void TriggerWorld::keepStillPairs() {
    kept_.clear();
    for (const Pair& pair : previous_)
        if (stays(pair.a) && stays(pair.b)) kept_.push_back(pair);
}

void TriggerWorld::consider(const Box& a, const Box& b) {
    if (!(a.trigger || b.trigger) || !(a.body || b.body)) return;
    if (!overlaps(a.minZ, a.maxZ, b.minZ, b.maxZ) || !overlaps(a.minX, a.maxX, b.minX, b.maxX) ||
        !overlaps(a.minY, a.maxY, b.minY, b.maxY))
        return;
    // Equal bodies: both belong to one compound body.
    if (a.body == b.body) return;
    const Collider& ca = *proxies_[a.proxy].collider;
    const Collider& cb = *proxies_[b.proxy].collider;
    found_.push_back(ca.serial() < cb.serial() ? Pair{ca.serial(), cb.serial(), ca.id(), cb.id()}
                                               : Pair{cb.serial(), ca.serial(), cb.id(), ca.id()});
}

// The moving boxes against the sleepers in one walk of both lists, as against the quiet
// ones. Sleepers starting more than twice the longest of them before the next moving box end
// before it: the walk steps or, for a jump along the track, searches past them.
void TriggerWorld::searchStill() {
    const Box* const moving = moving_.data();
    const Box* const still = still_.data();
    const size_t nm = moving_.size(), ns = still_.size();
    const float reach = 2.0f * stillLength_;
    size_t i = 0, j = 0;
    while (i < nm && j < ns) {
        const float z = moving[i].minZ - reach;
        if (still[j].minZ < z) {
            for (int k = 0; k < 8 && j < ns && still[j].minZ < z; ++k) ++j;
            if (j < ns && still[j].minZ < z)
                j = static_cast<size_t>(
                    std::lower_bound(still + j, still + ns, z, [](const Box& b, float v) { return b.minZ < v; }) -
                    still);
            continue;
        }
        if (moving[i].minZ <= still[j].minZ) {
            const Box& a = moving[i++];
            for (size_t k = j; k < ns && still[k].minZ < a.maxZ; ++k)
                if (still[k].proxy != kNone) consider(a, still[k]);
        } else {
            const Box& b = still[j++];
            if (b.proxy == kNone) continue;
            for (size_t k = i; k < nm && moving[k].minZ < b.maxZ; ++k) consider(moving[k], b);
        }
    }
    for (const Box& b : stillLong_)
        if (b.proxy != kNone)
            for (size_t k = 0; k < nm; ++k) consider(moving[k], b);
}

// Pairs with a changed box are searched for; the others stand. Every list is by minZ: the
// first box starting at or past a box's far end ends its search.
void TriggerWorld::findPairs() {
    keepStillPairs();
    found_.clear();
    const Box* const moving = moving_.data();
    const Box* const quiet = drowsy_.data();
    const size_t nm = moving_.size(), nq = drowsy_.size();
    for (size_t i = 0; i < nm; ++i)
        for (size_t j = i + 1; j < nm && moving[j].minZ < moving[i].maxZ; ++j) consider(moving[i], moving[j]);
    // Moving against quiet in one walk of both lists: a pair is found from whichever of its
    // boxes starts first, among the other list's boxes not yet passed.
    size_t i = 0, j = 0;
    while (i < nm && j < nq) {
        if (moving[i].minZ <= quiet[j].minZ) {
            const Box& a = moving[i++];
            for (size_t k = j; k < nq && quiet[k].minZ < a.maxZ; ++k) consider(a, quiet[k]);
        } else {
            const Box& q = quiet[j++];
            for (size_t k = i; k < nm && moving[k].minZ < q.maxZ; ++k) consider(moving[k], q);
        }
    }
    searchStill();
}

// The quiet boxes whose time has come join the sleepers; the awake list for the next step.
void TriggerWorld::settle() {
    bool joined = false;
    for (const Box& b : drowsy_) {
        Proxy& p = proxies_[b.proxy];
        if (p.quietSteps < kQuietStepsToSleep) continue;
        p.awake = false;
        joined = true;
        if (b.maxZ - b.minZ > kLongBox) {
            p.still = static_cast<uint32_t>(stillLong_.size());
            p.stillLong = true;
            stillLong_.push_back(b);
        } else {
            p.stillLong = false;
            p.still = kNone - 1;  // placed by the merge below
        }
    }
    if (joined || stillGone_ > 64 + still_.size() / 2) {
        merged_.clear();
        auto s = still_.begin();
        for (const Box& b : drowsy_) {
            const Proxy& p = proxies_[b.proxy];
            if (p.awake || p.stillLong || p.still != kNone - 1) continue;
            for (; s != still_.end() && !byMinZ(b, *s); ++s)
                if (s->proxy != kNone) merged_.push_back(*s);
            merged_.push_back(b);
        }
        for (; s != still_.end(); ++s)
            if (s->proxy != kNone) merged_.push_back(*s);
        still_.swap(merged_);
        stillLength_ = 0.0f;
        for (uint32_t k = 0; k < still_.size(); ++k) {
            proxies_[still_[k].proxy].still = k;
            stillLength_ = std::max(stillLength_, still_[k].maxZ - still_[k].minZ);
        }
        size_t kept = 0;
        for (const Box& b : stillLong_)
            if (b.proxy != kNone) {
                proxies_[b.proxy].still = static_cast<uint32_t>(kept);
                stillLong_[kept++] = b;
            }
        stillLong_.resize(kept);
        stillGone_ = 0;
    }
    awake_.swap(nextAwake_);
}

void TriggerWorld::dispatch(const std::vector<Pair>& list, bool enter) {
    // By index with a fresh size check: a callback may clear the world.
    for (size_t i = 0; i < list.size(); ++i) {
        const Pair p = list[i];
        notify(p.a, p.b, enter);
        notify(p.b, p.a, enter);
    }
}

void TriggerWorld::notify(ObjectId self, ObjectId other, bool enter) {
    Collider* mine = actingCollider(self);
    if (!mine || !actingCollider(other)) return;
    // Receivers are gathered first: a callback may add or destroy components.
    receivers_.clear();
    for (const auto& c : mine->gameObject().components())
        if (auto* b = c->as<Behaviour>()) receivers_.emplace_back(b);
    for (size_t i = 0; i < receivers_.size(); ++i) {
        // An earlier callback may have disabled, deactivated or destroyed either side.
        Collider* theirs = actingCollider(other);
        if (!theirs || !actingCollider(self)) return;
        Behaviour* b = receivers_[i].get();
        if (!b || !b->enabled()) continue;
        if (enter)
            b->onTriggerEnter(*theirs);
        else
            b->onTriggerLeave(*theirs);
    }
}

}  // namespace ts
