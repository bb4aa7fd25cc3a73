#pragma once
// Sends pointer presses to UI controls. Switching it off (disable the component)
// stops every control from reacting; presses then fall through to nothing.
#include "platform/Component.h"

namespace ts {

class UiInputDispatcher : public Component {};

}  // namespace ts
