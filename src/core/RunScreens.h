#pragma once
// What the run's win and loss show on the screens, which sit above the core: the scene that
// builds both wires these to the run-screen controller.
#include "services/Hook.h"

struct RunScreens {
    static inline Hook<void()> levelNumber;  // the level's number on the play screen
    static inline Hook<void()> confetti;
    static inline Hook<void(int stars)> levelComplete;  // the level-complete panel, with its star count
    static inline Hook<void()> gameOver;
};
