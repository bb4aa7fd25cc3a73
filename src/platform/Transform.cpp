/*
 * Keeps a tree of local poses and derives world poses from it on demand. A setter changes the
 * local pose and calls moved(), which marks the subtree stale, raises versions and tells the
 * trigger world about watched transforms. A later read goes through refreshWorld, which brings the
 * ancestors up to date first. World setters convert their value into the parent's space and store
 * only local values.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/Transform.h"

#include "platform/EngineExists.h"
#include "platform/GameObject.h"
#include "platform/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace ts {

namespace {
// Examples: 450 gives 90, and -90 gives 270.
float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    // fmod of values a hair below 360 can round back up to 360
    return w >= 360.0f ? 0.0f : w;
}
}  // namespace

Transform::~Transform() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    // Children left behind become roots: their world pose and hierarchy flags change.
    for (Transform* c : children_) {
        c->parent_ = nullptr;
        c->moved();
        c->gameObject().refreshHierarchy();
    }
}

void Transform::markStale() {
    stale_ = true;
    // The inverse has its own flag because it is computed only when worldToLocal is called; every
    // change of the world matrix must drop it.
    inverseKept_ = false;
    ++version_;
    if (watchers_) tellWatchers();
    for (Transform* c : children_) c->moved();
}

void Transform::tellWatchers() {
    if (EngineExists()) Physics().transformChanged(*this);
}

void Transform::refreshWorld() const {
    if (parent_) {
        // Reading the parent here refreshes it too, so a fresh transform never has a stale parent.
        // That is what lets moved() stop at a stale one.
        world_ = parent_->localToWorld() * localMatrix();
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = localMatrix();
        worldRotation_ = localRotation_;
    }
    stale_ = false;
}

const glm::mat4& Transform::worldToLocal() const {
    if (!inverseKept_) {
        inverse_ = glm::affineInverse(localToWorld());
        inverseKept_ = true;
    }
    return inverse_;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The world pose is read while the old parent is still linked.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = localScale_;
    if (keepWorld) {
        // carry the world scale as a uniform-ish product of the chain
        for (Transform* p = parent_; p; p = p->parent_) ws *= p->localScale_;
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    moved();
    gameObject().refreshHierarchy();
    if (keepWorld) {
        // The scale is divided by the new chain's product: local scale 3 under a parent of 2 is 6,
        // and under a new parent of 4 it becomes 1.5.
        glm::vec3 ps(1.0f);
        for (Transform* p = parent_; p; p = p->parent_) ps *= p->localScale_;
        localScale_ = ws / ps;
        setPosition(wp);
        setRotation(wr);
    }
}

glm::mat4 Transform::localMatrix() const {
    // Scaling the rotation's columns applies scale first, then rotation; the last column adds the
    // translation.
    glm::mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return m;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1.0f));
}

void Transform::setPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.0f)) : p;
    moved();
}

void Transform::setRotation(const glm::quat& q) {
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q;
    moved();
}

void Transform::lookAt(const glm::vec3& worldTarget) {
    glm::vec3 dir = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction to normalize, so the
    // rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // Our forward is +z; quatLookAtLH points +z at the direction.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
}

glm::quat Transform::fromEuler(const glm::vec3& d) {
    glm::mat4 m = glm::eulerAngleYXZ(glm::radians(d.y), glm::radians(d.x), glm::radians(d.z));
    return glm::normalize(glm::quat_cast(m));
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace ts
