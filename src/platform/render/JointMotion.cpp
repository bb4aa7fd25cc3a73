/*
 * Turns a few animator inputs into a matrix for each kind of joint. advanceMotion integrates the
 * inputs into a MotionClock of phases, weights and timers, and jointPose is a pure function of
 * that clock, so many joints can be posed from one advance. Joints are matched to motions by name
 * through jointMotionFor.
 */
#include "platform/render/JointMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace ts {

namespace {

constexpr float kStridesPerSecond = 1.6f;
constexpr float kHandSeconds = 0.9f;

glm::mat4 rotX(float deg) { return glm::rotate(glm::mat4(1.0f), glm::radians(deg), {1, 0, 0}); }
glm::mat4 rotZ(float deg) { return glm::rotate(glm::mat4(1.0f), glm::radians(deg), {0, 0, 1}); }

// Moves v towards the target at a constant rate and stops exactly on it, so a long frame cannot
// overshoot. At rate 4 a weight goes from 0 to 1 in 0.25 s.
float approach(float v, float target, float rate, float dt) {
    const float step = rate * dt;
    return v < target ? std::min(v + step, target) : std::max(v - step, target);
}

// 0 -> 1 -> 0 over [0, 1], quick out and slower back.
float slap(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // The two branches meet at 1 when t = 0.3: the sine has reached its quarter turn and the
    // cosine starts from 1.
    return t < 0.3f ? std::sin(t / 0.3f * glm::half_pi<float>())
                    : 0.5f + 0.5f * std::cos((t - 0.3f) / 0.7f * glm::pi<float>());
}

}  // namespace

JointMotion jointMotionFor(const std::string& n) {
    struct Entry {
        const char* name;
        JointMotion motion;
    };
    static constexpr Entry kTable[] = {
        {"body", JointMotion::Body},   {"head", JointMotion::Head},     {"armL", JointMotion::ArmL},
        {"armR", JointMotion::ArmR},   {"legL", JointMotion::LegL},     {"legR", JointMotion::LegR},
        {"palm", JointMotion::Palm},   {"finger", JointMotion::Finger}, {"thumb", JointMotion::Thumb},
    };
    for (const Entry& e : kTable)
        if (n == e.name) return e.motion;
    // A name outside the table, including one in different case, gets None, which jointPose
    // answers with the identity.
    return JointMotion::None;
}

void advanceMotion(MotionClock& c, float dt, bool running, int sitTriggers, int handTriggers) {
    const bool sitting = sitTriggers > 0;
    c.sitWeight = approach(c.sitWeight, sitting ? 1.0f : 0.0f, 4.0f, dt);
    c.runWeight = approach(c.runWeight, running && !sitting ? 1.0f : 0.0f, 6.0f, dt);
    // The phase stands still once the run has faded out. Wrapping at a full turn causes no jump,
    // because jointPose only uses sines and cosines of the phase or its double.
    if (c.runWeight > 0.0f) c.runPhase = std::fmod(c.runPhase + dt * kStridesPerSecond * glm::two_pi<float>(),
                                                   glm::two_pi<float>());
    // A changed count restarts the slap from zero, even in the middle of one. Several triggers
    // arriving between two calls play a single slap.
    if (handTriggers != c.handSeen) {
        c.handSeen = handTriggers;
        c.handTime = 0.0f;
    } else if (c.handTime >= 0.0f) {
        c.handTime += dt;
        if (c.handTime > kHandSeconds) c.handTime = -1.0f;
    }
    c.idleTime = std::fmod(c.idleTime + dt, 1000.0f);
}

glm::mat4 jointPose(JointMotion motion, const MotionClock& c) {
    const float swing = std::sin(c.runPhase) * c.runWeight;
    const float sit = c.sitWeight;
    const float breathe = std::sin(c.idleTime * 2.2f) * (1.0f - c.runWeight);
    // The slap peaks 0.27 s after the trigger, 0.3 of its 0.9 s, when the palm reaches -65
    // degrees.
    const float hand = c.handTime >= 0.0f ? slap(c.handTime / kHandSeconds) : 0.0f;
    switch (motion) {
        case JointMotion::Body: {
            // Two bobs per stride, a slight forward lean while running, sunk when seated.
            const float bob = std::abs(std::cos(c.runPhase)) * 0.07f * c.runWeight + breathe * 0.008f;
            return glm::translate(glm::mat4(1.0f), {0, bob - sit * 0.32f, 0}) * rotX(8.0f * c.runWeight);
        }
        case JointMotion::Head: return rotX(4.0f * std::sin(c.runPhase * 2.0f) * c.runWeight + breathe * 1.5f);
        // Sitting fades the swing out as it fades the fixed angle in: at sit = 0.5 half the swing
        // is added to -25 degrees. Each arm swings with the opposite leg.
        case JointMotion::ArmL: return rotX(-55.0f * swing * (1 - sit) - 50.0f * sit) * rotZ(-6.0f - 4.0f * breathe);
        case JointMotion::ArmR: return rotX(55.0f * swing * (1 - sit) - 50.0f * sit) * rotZ(6.0f + 4.0f * breathe);
        case JointMotion::LegL: return rotX(48.0f * swing * (1 - sit) - 88.0f * sit);
        case JointMotion::LegR: return rotX(-48.0f * swing * (1 - sit) - 88.0f * sit);
        case JointMotion::Palm: return rotX(-65.0f * hand);
        case JointMotion::Finger: return rotX(-35.0f * hand);
        case JointMotion::Thumb: return rotZ(20.0f * hand);
        case JointMotion::None: break;
    }
    return glm::mat4(1.0f);
}

}  // namespace ts
