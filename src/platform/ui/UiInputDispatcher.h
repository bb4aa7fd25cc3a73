#pragma once
// Sends pointer presses to UI controls. Switching it off (disable the component, or
// deactivate its object) stops every control from reacting; presses then go to the game.
// A scene without any dispatcher has UI input on, so test scenes need not make one.
#include "platform/Component.h"

namespace ts {

class UiInputDispatcher final : public Component {
public:
    UiInputDispatcher() { ++live_; }
    ~UiInputDispatcher() override { --live_; }
    // Dispatchers that exist, on active objects or not.
    static int liveCount() { return live_; }

private:
    static inline int live_ = 0;
};

}  // namespace ts
