#pragma once
// Haptic pulses felt through the browser's vibration call, where the browser has one
// (Android browsers do; iOS Safari does not, and then a pulse is silent).
#include "platform/services/Haptics.h"

namespace ts {

void vibrate(HapticKind kind);

}  // namespace ts
