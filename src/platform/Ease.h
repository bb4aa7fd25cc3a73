#pragma once
// Easing curves over t in [0, 1].
#include <cstdint>

namespace ts {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,
    Count
};

float evaluateEase(Ease e, float t);
// "linear", "inQuad", "outBounce", ... (for level files); false and `out` untouched when unknown.
bool easeFromName(const char* name, Ease& out);

}  // namespace ts
