#include "platform/TriggerWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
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
    if (!c.enabled()) return false;
    for (const Transform* t = &c.gameObject().transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!go.activeSelf() || go.pendingDestroy()) return false;
    }
    return true;
}

// takesPart and the world placement in one walk up the tree: the step's hot loop. The
// collider's own pose is composed here, in registers, as Transform::localMatrix does.
bool placeIfTakingPart(const Collider& c, const GameObject& go, const Transform& t, glm::mat3& linear,
                       glm::vec3& offset) {
    if (!c.enabled() || !go.activeSelf() || go.pendingDestroy()) return false;
    const glm::vec3 s = t.localScale();
    linear = glm::mat3_cast(t.localRotation());
    linear[0] *= s.x;
    linear[1] *= s.y;
    linear[2] *= s.z;
    offset = t.localPosition();
    for (const Transform* up = t.parent(); up; up = up->parent()) {
        const GameObject& upper = up->gameObject();
        if (!upper.activeSelf() || upper.pendingDestroy()) return false;
        const glm::mat4 m = up->localMatrix();
        const glm::mat3 ml(m);
        offset = ml * offset + glm::vec3(m[3]);
        linear = ml * linear;
    }
    return true;
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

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
        p.bodyKnown = p.bodyKnown && p.bodyOwn && p.bodyEpoch == bodyEpoch_;
        glm::mat3 linear;
        glm::vec3 offset;
        p.acting = placeIfTakingPart(c, *p.object, *p.transform, linear, offset);
        if (!p.acting) continue;  // keeps its last key, so the order stays nearly sorted
        glm::vec3 mn, mx;
        boxBounds(linear, offset, c.center, c.size, mn, mx);
        // A NaN key would break the sort's ordering; a box off to infinity touches nothing.
        if (!finite(mn) || !finite(mx)) {
            p.acting = false;
            continue;
        }
        p.minX = mn.x;
        p.maxX = mx.x;
        p.minY = mn.y;
        p.maxY = mx.y;
        p.minZ = mn.z;
        p.maxZ = mx.z;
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
    if (!p.bodyKnown) {
        p.body = p.collider->attachedRigidbody();
        p.bodyOwn = p.body && &p.body->gameObject() == p.object;
        p.bodyEpoch = bodyEpoch_;
        p.bodyKnown = true;
    }
    return p.body;
}

void TriggerWorld::findPairs() {
    const size_t n = proxies_.size();
    for (size_t i = 0; i < n; ++i) {
        Proxy& p = proxies_[i];
        if (!p.acting) continue;
        // Sorted by minZ: the first box starting at or past p's far end ends the search.
        for (size_t j = i + 1; j < n && proxies_[j].minZ < p.maxZ; ++j) {
            Proxy& q = proxies_[j];
            if (!q.acting || !(p.trigger || q.trigger)) continue;
            if (p.minZ >= q.maxZ || p.minX >= q.maxX || q.minX >= p.maxX || p.minY >= q.maxY || q.minY >= p.maxY)
                continue;
            // Equal bodies: neither side has one, or both belong to one compound body.
            if (bodyOf(p) == bodyOf(q)) continue;
            const Collider& a = *p.collider;
            const Collider& b = *q.collider;
            pairs_.push_back(a.serial() < b.serial() ? Pair{a.serial(), b.serial(), a.id(), b.id()}
                                                     : Pair{b.serial(), a.serial(), b.id(), a.id()});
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
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers_.emplace_back(b);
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
