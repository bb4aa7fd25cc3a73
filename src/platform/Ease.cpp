#include "platform/Ease.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>

namespace ts {

namespace {

constexpr float kPi = glm::pi<float>();
constexpr float kBack = 1.70158f;            // ~10% overshoot
constexpr float kBackInOut = kBack * 1.525f;  // each half-size in-out half still overshoots ~10%

// Every family is written as its "in" curve; out and in-out are reflections of it.
float linear(float t) { return t; }
float sine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float quart(float t) { return t * t * t * t; }
float quint(float t) { return t * t * t * t * t; }
float expo(float t) { return std::exp2(10.0f * t - 10.0f); }
float circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float elastic(float t) {
    constexpr float w = 2.0f * kPi / 3.0f;  // period 0.3
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * w);
}
float elasticWide(float t) {  // in-out halves use a longer period (0.45)
    constexpr float w = 2.0f * kPi / 4.5f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 11.125f) * w);
}
float back(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float backWide(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float bounce(float t) { return 1.0f - outBounce(1.0f - t); }
// Three full flashes: up, down, up, down, up, ending lit.
float flash(float t) { return 0.5f - 0.5f * std::cos(5.0f * kPi * t); }

// Out and in-out reflections of an "in" curve, made once per curve so that evaluating an
// ease is a single call.
template <float (*In)(float)>
float outOf(float t) {
    return 1.0f - In(1.0f - t);
}
template <float (*In)(float)>
float inOutOf(float t) {
    return t < 0.5f ? 0.5f * In(2.0f * t) : 1.0f - 0.5f * In(2.0f - 2.0f * t);
}

struct Curve {
    const char* name;
    float (*at)(float);
};

// Indexed by Ease; names as level files write them.
constexpr Curve kCurves[] = {
    {"linear", linear},
    {"inSine", sine},         {"outSine", outOf<sine>},        {"inOutSine", inOutOf<sine>},
    {"inQuad", quad},         {"outQuad", outOf<quad>},        {"inOutQuad", inOutOf<quad>},
    {"inCubic", cubic},       {"outCubic", outOf<cubic>},      {"inOutCubic", inOutOf<cubic>},
    {"inQuart", quart},       {"outQuart", outOf<quart>},      {"inOutQuart", inOutOf<quart>},
    {"inQuint", quint},       {"outQuint", outOf<quint>},      {"inOutQuint", inOutOf<quint>},
    {"inExpo", expo},         {"outExpo", outOf<expo>},        {"inOutExpo", inOutOf<expo>},
    {"inCirc", circ},         {"outCirc", outOf<circ>},        {"inOutCirc", inOutOf<circ>},
    {"inElastic", elastic},   {"outElastic", outOf<elastic>},  {"inOutElastic", inOutOf<elasticWide>},
    {"inBack", back},         {"outBack", outOf<back>},        {"inOutBack", inOutOf<backWide>},
    {"inBounce", bounce},     {"outBounce", outOf<bounce>},    {"inOutBounce", inOutOf<bounce>},
    {"flash", flash},
};
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == static_cast<size_t>(Ease::Count), "one curve per ease");

}  // namespace

float evaluateEase(Ease e, float t) {
    // Pinned ends: every curve starts at 0 and lands exactly on 1, whatever rounding says.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const size_t i = static_cast<size_t>(e);
    return i < static_cast<size_t>(Ease::Count) ? kCurves[i].at(t) : t;
}

bool easeFromName(const char* name, Ease& out) {
    if (!name) return false;
    for (size_t i = 0; i < static_cast<size_t>(Ease::Count); ++i) {
        if (std::strcmp(kCurves[i].name, name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace ts
