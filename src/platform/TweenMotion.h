#pragma once
// What a tween does to its target: takes the start value when the tween begins and
// writes the eased value each frame. Kept small for the tween engine's per-frame walk.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/TweenDef.h"

namespace ts {

class Transform;

struct TweenMotion {
    // What from/to hold, by kind:
    //   positions, Scale               xyz: start and end
    //   axis kinds, Value, IntValue    x: start and end
    //   Rotation, LocalRotation        quaternions (x, y, z, w); `to` holds the Euler target until begin
    //   RotateWorldAdd                 from: start quaternion; to xyz: Euler angles added
    //   Jump                           xyz: start and end; from.w hop height, to.w hop count
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    TweenKind kind = TweenKind::Timer;
    uint8_t axis = 0;
    bool relative = false;
    bool fixedStart = false;  // value kinds: start from from.x, not from the getter

    static TweenMotion fromDef(const TweenDef& def);

    bool movesTransform() const { return !isValue() && kind != TweenKind::Timer; }
    bool isValue() const { return kind == TweenKind::Value || kind == TweenKind::IntValue; }

    // Transform kinds.
    void begin(Transform& t);
    void apply(Transform& t, float eased) const;
    // Value kinds: `start` is from.x when fixedStart, else what the getter reads.
    void begin(float start);
    float valueAt(float eased) const;
};

}  // namespace ts
