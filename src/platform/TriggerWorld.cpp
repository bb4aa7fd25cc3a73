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
// More new colliders than this since the last step (a scene load) get a full sort:
// insertion sort is only cheap on a nearly sorted list.
constexpr size_t kBulkAdded = 32;

// Enabled, active in the hierarchy, and nothing up the tree is about to be destroyed.
bool takesPart(const Component& c) {
    const GameObject& go = c.gameObject();
    return c.enabled() && go.activeInHierarchy() && !go.pendingDestroyInHierarchy();
}

bool overlaps(float aMin, float aMax, float bMin, float bMax) { return aMin < bMax && bMin < aMax; }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bit for bit, in two compares: the step asks it of every box. (A NaN equals itself here, so
// a broken box is not placed again every step for nothing.)
bool same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The collider behind an id, if it still exists and takes part.
Collider* actingCollider(ObjectId id) {
    auto* c = static_cast<Collider*>(ObjectRegistry::find(id));
    return c && takesPart(*c) ? c : nullptr;
}

}  // namespace

void TriggerWorld::add(Collider& c) {
    // Called from the collider's constructor: it has no object yet, so no bounds either.
    c.proxy_ = static_cast<uint32_t>(proxies_.size());
    proxies_.push_back(Proxy{.collider = &c});
    ++added_;
}

void TriggerWorld::remove(Collider& c) {
    if (c.proxy_ == kNone) return;
    assert(proxies_[c.proxy_].collider == &c);
    // Marked, not erased: a scene load removes hundreds at once, and the next step
    // compacts them in one pass that keeps the sorted order.
    proxies_[c.proxy_].collider = nullptr;
    c.proxy_ = kNone;
    ++removed_;
}

void TriggerWorld::addBody(Rigidbody& b) {
    b.slot_ = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(&b);
    ++bodyEpoch_;
}

void TriggerWorld::removeBody(Rigidbody& b) {
    if (b.slot_ == kNone) return;
    assert(bodies_[b.slot_] == &b);
    Rigidbody* last = bodies_.back();
    bodies_[b.slot_] = last;
    last->slot_ = b.slot_;
    bodies_.pop_back();
    b.slot_ = kNone;
    ++bodyEpoch_;
}

void TriggerWorld::clear() {
    pairs_.clear();
    previous_.clear();
    entered_.clear();
    left_.clear();
}

void TriggerWorld::step(float dt) {
    integrate(dt);
    updateProxies();
    sortProxies();

    previous_.swap(pairs_);
    pairs_.clear();
    findPairs();
    std::sort(pairs_.begin(), pairs_.end());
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
    for (Rigidbody* b : bodies_) {
        // A body at rest is not written: under a parent every write is a matrix inverse.
        if (b->isKinematic || b->velocity == glm::vec3(0.0f) || !takesPart(*b)) continue;
        Transform& t = b->transform();
        t.setPosition(t.position() + b->velocity * dt);
    }
}

void TriggerWorld::updateProxies() {
    size_t kept = 0;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        if (!proxies_[i].collider) continue;
        if (kept != i) {
            proxies_[kept] = proxies_[i];
            proxies_[kept].collider->proxy_ = static_cast<uint32_t>(kept);
        }
        Proxy& p = proxies_[kept++];
        const Collider& c = *p.collider;
        if (!p.object) {
            p.object = &c.gameObject();
            p.transform = &p.object->transform();
        }
        p.trigger = c.isTrigger;
        const Transform& t = *p.transform;
        if (!p.seen || t.version() != p.seenVersion || !same(c.center, p.center) || !same(c.size, p.size)) {
            p.seen = true;
            p.center = c.center;
            p.size = c.size;
            p.standing = p.object->activeInHierarchy() && !p.object->pendingDestroyInHierarchy();
            // Off the tree, it keeps its last key, so the order stays nearly sorted; coming
            // back moves the version, and it is placed then.
            if (p.standing) {
                const glm::mat4& m = t.localToWorld();
                glm::vec3 mn, mx;
                boxBounds(glm::mat3(m), glm::vec3(m[3]), c.center, c.size, mn, mx);
                // A NaN key would break the sort's ordering; a box off to infinity touches nothing.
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
    proxies_.erase(proxies_.begin() + static_cast<std::ptrdiff_t>(kept), proxies_.end());
    removed_ = 0;
}

void TriggerWorld::sortProxies() {
    const auto byMinZ = [](const Proxy& a, const Proxy& b) { return a.minZ < b.minZ; };
    if (added_ > kBulkAdded) {
        std::sort(proxies_.begin(), proxies_.end(), byMinZ);
        for (size_t i = 0; i < proxies_.size(); ++i) proxies_[i].collider->proxy_ = static_cast<uint32_t>(i);
    } else {
        for (size_t i = 1; i < proxies_.size(); ++i) {
            if (!byMinZ(proxies_[i], proxies_[i - 1])) continue;
            const Proxy moving = proxies_[i];
            size_t j = i;
            for (; j > 0 && byMinZ(moving, proxies_[j - 1]); --j) {
                proxies_[j] = proxies_[j - 1];
                proxies_[j].collider->proxy_ = static_cast<uint32_t>(j);
            }
            proxies_[j] = moving;
            moving.collider->proxy_ = static_cast<uint32_t>(j);
        }
    }
    added_ = 0;
}

Rigidbody* TriggerWorld::bodyOf(Proxy& p) {
    // Asked right after updateProxies, when the version it saw is the transform's own.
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

void TriggerWorld::consider(const Box& a, const Box& b) {
    if (!(a.trigger || b.trigger)) return;
    if (!overlaps(a.minZ, a.maxZ, b.minZ, b.maxZ) || !overlaps(a.minX, a.maxX, b.minX, b.maxX) ||
        !overlaps(a.minY, a.maxY, b.minY, b.maxY))
        return;
    // Equal bodies: both belong to one compound body (boxes without one never meet here).
    if (a.body == b.body) return;
    const Collider& ca = *proxies_[a.proxy].collider;
    const Collider& cb = *proxies_[b.proxy].collider;
    pairs_.push_back(ca.serial() < cb.serial() ? Pair{ca.serial(), cb.serial(), ca.id(), cb.id()}
                                               : Pair{cb.serial(), ca.serial(), cb.id(), ca.id()});
}

void TriggerWorld::findPairs() {
    // Sized once for every proxy and filled by count: no push_back's bookkeeping per box.
    if (withBody_.size() < proxies_.size()) {
        withBody_.resize(proxies_.size());
        withoutBody_.resize(proxies_.size());
    }
    size_t nb = 0, nf = 0;
    const size_t n = proxies_.size();
    for (size_t i = 0; i < n; ++i) {
        Proxy& p = proxies_[i];
        if (!p.acting) continue;
        const Box box{p.minZ, p.maxZ, p.minX, p.maxX, p.minY, p.maxY, bodyOf(p), static_cast<uint32_t>(i), p.trigger};
        if (box.body)
            withBody_[nb++] = box;
        else
            withoutBody_[nf++] = box;
    }
    // Plain pointers: the pairs found are stored meanwhile, and the lists must not look as if
    // that could move them.
    const Box* const bodies = withBody_.data();
    const Box* const fixed = withoutBody_.data();
    // Both lists are by minZ: the first box starting at or past a box's far end ends its search.
    for (size_t i = 0; i < nb; ++i)
        for (size_t j = i + 1; j < nb && bodies[j].minZ < bodies[i].maxZ; ++j) consider(bodies[i], bodies[j]);
    // Bodies against boxes without one, in one walk of both lists by minZ: a pair is found
    // from whichever of its boxes starts first, among the other list's boxes not yet passed.
    size_t i = 0, j = 0;
    while (i < nb && j < nf) {
        if (bodies[i].minZ <= fixed[j].minZ) {
            const Box& a = bodies[i++];
            for (size_t k = j; k < nf && fixed[k].minZ < a.maxZ; ++k) consider(a, fixed[k]);
        } else {
            const Box& f = fixed[j++];
            for (size_t k = i; k < nb && bodies[k].minZ < f.maxZ; ++k) consider(bodies[k], f);
        }
    }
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
