/*
 * Takes a tween from its definition to the values written each frame. fromDef stores the end value
 * as given; a begin overload then captures the start and, for most kinds, rewrites `to` as the
 * final end; apply or valueAt blends between the two. begin must therefore run once, before any
 * blending: a second call on a relative motion would add the offset again. Transform kinds and
 * value kinds use separate overloads.
 */
#include "platform/TweenMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace ts {

namespace {

glm::vec4 pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// The glm constructor takes w first, while pack stores it last.
glm::quat unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec3 xyz(const glm::vec4& v) { return glm::vec3(v); }

// Start and end of a vector kind: `to` is either the end or an offset from the start.
void captureVector(TweenMotion& m, const glm::vec3& start) {
    const glm::vec3 end = m.relative ? start + xyz(m.to) : xyz(m.to);
    // Both w components are carried over because a Jump keeps its hop height and hop count there.
    m.from = glm::vec4(start, m.from.w);
    m.to = glm::vec4(end, m.to.w);
}

void captureRotation(TweenMotion& m, const glm::quat& start) {
    // The offset is added angle by angle to the start's Euler angles. `to` must be read here,
    // before it is overwritten with a quaternion below.
    const glm::vec3 euler = m.relative ? Transform::toEuler(start) + xyz(m.to) : xyz(m.to);
    m.from = pack(start);
    m.to = pack(Transform::fromEuler(euler));
}

void captureScalar(TweenMotion& m, float start) {
    m.from.x = start;
    m.to.x = m.relative ? start + m.to.x : m.to.x;
}

glm::vec3 withAxis(glm::vec3 p, int axis, float v) {
    p[axis] = v;
    return p;
}

// Height of the hops at progress s in [0, hops]: parabolic arcs that touch down between hops.
float hopHeight(float s, float hops) {
    // Progress outside the range stays on the ground instead of starting an extra hop; zero hops
    // always gives zero.
    if (s <= 0.0f || s >= hops) return 0.0f;
    const float f = glm::fract(s);
    // Peaks at 1 halfway through a hop: with 2 hops, e = 0.25 gives s = 0.5 and height 1, and e =
    // 0.5 gives s = 1 and height 0.
    return 4.0f * f * (1.0f - f);
}

}  // namespace

TweenMotion TweenMotion::fromDef(const TweenDef& def) {
    TweenMotion m;
    m.kind = def.kind;
    m.relative = def.relative;
    m.axis = static_cast<uint8_t>(def.axis);
    m.to = glm::vec4(def.to, 0.0f);
    if (def.kind == TweenKind::Jump) {
        m.from.w = def.jumpPower;
        // A negative count becomes 0, which leaves a straight slide without hops.
        m.to.w = static_cast<float>(std::max(def.jumps, 0));
    }
    if (m.isValue() && def.hasFrom) {
        m.fixedStart = true;
        m.from.x = def.from;
    }
    return m;
}

void TweenMotion::begin(Transform& t) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump: captureVector(*this, t.position()); break;
        case TweenKind::LocalPosition: captureVector(*this, t.localPosition()); break;
        case TweenKind::Scale: captureVector(*this, t.localScale()); break;
        case TweenKind::PositionAxis: captureScalar(*this, t.position()[axis]); break;
        case TweenKind::LocalPositionAxis: captureScalar(*this, t.localPosition()[axis]); break;
        case TweenKind::Rotation: captureRotation(*this, t.rotation()); break;
        case TweenKind::LocalRotation: captureRotation(*this, t.localRotation()); break;
        // `to` stays in Euler angles because apply scales them by progress, so a turn of more than
        // half a circle is really swept.
        case TweenKind::RotateWorldAdd: from = pack(t.rotation()); break;  // always relative
        case TweenKind::Value:
        case TweenKind::IntValue:
        case TweenKind::Timer: break;
    }
}

void TweenMotion::apply(Transform& t, float e) const {
    switch (kind) {
        case TweenKind::Position: t.setPosition(glm::mix(xyz(from), xyz(to), e)); break;
        case TweenKind::LocalPosition: t.setLocalPosition(glm::mix(xyz(from), xyz(to), e)); break;
        case TweenKind::Scale: t.setLocalScale(glm::mix(xyz(from), xyz(to), e)); break;
        // The other two axes are read afresh each frame, so whatever else moves them is kept.
        case TweenKind::PositionAxis: t.setPosition(withAxis(t.position(), axis, glm::mix(from.x, to.x, e))); break;
        case TweenKind::LocalPositionAxis:
            t.setLocalPosition(withAxis(t.localPosition(), axis, glm::mix(from.x, to.x, e)));
            break;
        // glm::slerp takes the short way round.
        case TweenKind::Rotation: t.setRotation(glm::slerp(unpack(from), unpack(to), e)); break;
        case TweenKind::LocalRotation: t.setLocalRotation(glm::slerp(unpack(from), unpack(to), e)); break;
        // Multiplying on the left adds the turn about fixed axes, not the object's own.
        case TweenKind::RotateWorldAdd: t.setRotation(Transform::fromEuler(xyz(to) * e) * unpack(from)); break;
        case TweenKind::Jump: {
            glm::vec3 p = glm::mix(xyz(from), xyz(to), e);
            p.y += from.w * hopHeight(e * to.w, to.w);
            t.setPosition(p);
            break;
        }
        case TweenKind::Value:
        case TweenKind::IntValue:
        case TweenKind::Timer: break;
    }
}

void TweenMotion::begin(float start) {
    if (kind == TweenKind::IntValue) {
        // An integer tween: whole numbers at both ends.
        start = std::trunc(start);
        // Both numbers are cut before the offset is added: start 3.9 with a relative 2.7 runs from
        // 3 to 5, not to 6.
        to.x = std::trunc(to.x);
    }
    captureScalar(*this, start);
}

float TweenMotion::valueAt(float e) const {
    const float v = glm::mix(from.x, to.x, e);
    // Cutting toward zero means that going from 0 to 3, a blend of 2.97 still reads 2; 3 appears
    // once the blend gets there.
    return kind == TweenKind::IntValue ? std::trunc(v) : v;
}

}  // namespace ts
