/*
 * Builds tween descriptions and starts nothing: each constructor returns a filled struct by value,
 * which the caller can still edit. The transform constructors share one helper for kind, target,
 * end value and duration, and the axis and jump variants then add their own fields. Value tweens
 * carry a getter and setter instead of a transform. Fields not set keep the struct's defaults,
 * such as OutQuad easing and no delay.
 */
#include "platform/TweenDef.h"

#include "platform/Transform.h"

namespace ts {

namespace {
TweenDef transformDef(TweenKind k, Transform& t, glm::vec3 to, float d) {
    TweenDef def;
    def.kind = k;
    def.transform = Ref<Transform>(&t);
    def.to = to;
    def.duration = d;
    return def;
}
}  // namespace

TweenDef TweenDef::move(Transform& t, glm::vec3 to, float d) { return transformDef(TweenKind::Position, t, to, d); }
TweenDef TweenDef::moveLocal(Transform& t, glm::vec3 to, float d) { return transformDef(TweenKind::LocalPosition, t, to, d); }
TweenDef TweenDef::moveAxis(Transform& t, Axis axis, float to, float d) {
    // The number fills all three components, so the chosen axis finds it at its own index: 5 on
    // Axis::Y gives (5, 5, 5), and component 1 is 5.
    TweenDef def = transformDef(TweenKind::PositionAxis, t, glm::vec3(to), d);
    def.axis = axis;
    return def;
}
TweenDef TweenDef::moveLocalAxis(Transform& t, Axis axis, float to, float d) {
    TweenDef def = transformDef(TweenKind::LocalPositionAxis, t, glm::vec3(to), d);
    def.axis = axis;
    return def;
}
TweenDef TweenDef::rotate(Transform& t, glm::vec3 e, float d) { return transformDef(TweenKind::Rotation, t, e, d); }
TweenDef TweenDef::rotateLocal(Transform& t, glm::vec3 e, float d) { return transformDef(TweenKind::LocalRotation, t, e, d); }
TweenDef TweenDef::rotateWorldAdd(Transform& t, glm::vec3 e, float d) { return transformDef(TweenKind::RotateWorldAdd, t, e, d); }
TweenDef TweenDef::scale(Transform& t, glm::vec3 to, float d) { return transformDef(TweenKind::Scale, t, to, d); }
TweenDef TweenDef::jump(Transform& t, glm::vec3 to, float power, int jumps, float d) {
    TweenDef def = transformDef(TweenKind::Jump, t, to, d);
    def.jumpPower = power;
    def.jumps = jumps;
    return def;
}
TweenDef TweenDef::value(std::function<float()> get, std::function<void(float)> set, float to, float d,
                         Ref<Object> anchor) {
    TweenDef def;
    def.kind = TweenKind::Value;
    // The parameters are already this call's own copies, so moving them avoids copying their
    // captured state again.
    def.get = std::move(get);
    def.set = std::move(set);
    def.to = glm::vec3(to);
    def.duration = d;
    def.anchor = anchor;
    return def;
}
TweenDef TweenDef::intValue(std::function<float()> get, std::function<void(float)> set, float to, float d,
                            Ref<Object> anchor) {
    // Only the kind differs from a float tween: a target of 2.7 is stored here unrounded.
    TweenDef def = value(std::move(get), std::move(set), to, d, anchor);
    def.kind = TweenKind::IntValue;
    return def;
}
TweenDef TweenDef::timer(float d, Ref<Object> anchor) {
    TweenDef def;
    def.kind = TweenKind::Timer;
    def.duration = d;
    def.anchor = anchor;
    return def;
}

}  // namespace ts
