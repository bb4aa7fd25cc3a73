#include "platform/web/WebVibration.h"

#include <emscripten/emscripten.h>

// `pattern` holds `count` alternating on/off durations in milliseconds.
EM_JS(void, ts_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    try {
        navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
    } catch (e) {
    }
});

namespace ts {

namespace {
struct Pattern {
    int count;
    int ms[5];
};
// Short taps for impacts, a double beat for success, a longer triple for failure.
constexpr Pattern kPatterns[] = {
    {1, {10}},                  // Light
    {1, {20}},                  // Medium
    {1, {30}},                  // Rigid
    {1, {8}},                   // Soft
    {1, {5}},                   // Selection
    {3, {15, 60, 25}},          // Success
    {5, {30, 60, 30, 60, 40}},  // Failure
};
static_assert(sizeof(kPatterns) / sizeof(kPatterns[0]) == static_cast<int>(HapticKind::Failure) + 1,
              "one pattern per haptic kind");
}  // namespace

void vibrate(HapticKind kind) {
    const Pattern& p = kPatterns[static_cast<int>(kind)];
    ts_vibrate(p.ms, p.count);
}

}  // namespace ts
