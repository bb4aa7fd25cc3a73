#pragma once
// The procedural motions an animator plays on a model's joints, and the pose of each joint
// for a moment of the animator's playback.
#include <glm/glm.hpp>
#include <string>

namespace ts {

enum class JointMotion : uint8_t { None, Body, Head, ArmL, ArmR, LegL, LegR, Palm, Finger, Thumb };

JointMotion jointMotionFor(const std::string& jointName);

// Where an animator is in its motions; advanced once per frame by the renderer.
struct MotionClock {
    float runPhase = 0.0f;    // radians of the stride
    float runWeight = 0.0f;   // 0 standing .. 1 running, eased in and out
    float sitWeight = 0.0f;   // 0 .. 1 after the "sit" trigger
    float handTime = -1.0f;   // seconds since the "hand" trigger, < 0 when idle
    float idleTime = 0.0f;    // breathing
    int handSeen = 0;         // "hand" triggers already played
    unsigned long long frame = ~0ull;  // frame the clock was last advanced in
};

// Advances the clock by dt with the animator's current inputs; any "sit" trigger seats for good.
void advanceMotion(MotionClock& c, float dt, bool running, int sitTriggers, int handTriggers);

// The joint's rotation about its pivot and offset, as a matrix in the joint's frame.
glm::mat4 jointPose(JointMotion motion, const MotionClock& c);

}  // namespace ts
