#include "platform/Ease.h"

namespace ts {
// placeholder: replaced by the full easing table
float evaluateEase(Ease, float t) { return t; }
bool easeFromName(const char*, Ease& out) { out = Ease::Linear; return false; }
}  // namespace ts
