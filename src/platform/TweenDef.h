#pragma once
// Tween values: what moves, how long, how it eases. Built with the named constructors,
// changed field by field, started with TweenEngine::start: a defaults struct in place of
// long parameter lists.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/Ease.h"
#include "platform/Object.h"

namespace ts {

class Transform;

// One axis of a position; its value is the vector component's index.
enum class Axis : uint8_t { X, Y, Z };

enum class TweenKind : uint8_t {
    Position,        // world position
    LocalPosition,
    PositionAxis,    // one axis of the world position (axis field)
    LocalPositionAxis,
    Rotation,        // world rotation to a target, shortest way
    LocalRotation,
    RotateWorldAdd,  // Euler angles added about the world axes
    Scale,           // local scale
    Jump,            // world position along hops
    Value,           // float through getter/setter
    IntValue,        // int through getter/setter
    Timer,           // nothing moves; for its callbacks
};

struct TweenDef {
    TweenKind kind = TweenKind::Timer;
    Ref<Transform> transform;        // transform kinds
    Ref<Object> anchor;              // value kinds: the tween dies with this object
    glm::vec3 to{0.0f};              // positions, scales, Euler angles; to.x for values
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    bool relative = false;           // `to` is an offset from the value at start
    Axis axis = Axis::X;             // for the axis kinds
    float jumpPower = 0.0f;
    int jumps = 1;
    bool hasFrom = false;            // value kinds: start from `from` instead of the getter
    float from = 0.0f;
    std::function<float()> get;      // Value / IntValue (IntValue rounds toward zero)
    std::function<void(float)> set;

    static TweenDef move(Transform& t, glm::vec3 to, float duration);
    static TweenDef moveLocal(Transform& t, glm::vec3 to, float duration);
    static TweenDef moveAxis(Transform& t, Axis axis, float to, float duration);
    static TweenDef moveLocalAxis(Transform& t, Axis axis, float to, float duration);
    static TweenDef rotate(Transform& t, glm::vec3 euler, float duration);
    static TweenDef rotateLocal(Transform& t, glm::vec3 euler, float duration);
    static TweenDef rotateWorldAdd(Transform& t, glm::vec3 euler, float duration);
    static TweenDef scale(Transform& t, glm::vec3 to, float duration);
    static TweenDef jump(Transform& t, glm::vec3 to, float power, int jumps, float duration);
    static TweenDef value(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration, Ref<Object> anchor = {});
    static TweenDef intValue(std::function<float()> get, std::function<void(float)> set, float to,
                             float duration, Ref<Object> anchor = {});
    static TweenDef timer(float duration, Ref<Object> anchor = {});
};

}  // namespace ts
