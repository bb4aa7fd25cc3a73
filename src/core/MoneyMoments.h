#pragma once
// The moments of the run's money that a player should see at once, raised by the rules
// where they happen: a bill joins the row, a gate changes a bill, a bill goes into an ATM,
// bills leave the row at an obstacle.
// The scene wires listeners (pop-ups, tags, sounds); a moment nobody listens to costs one
// test. Listeners only show: they never change the row, the score or the bill.
#include "services/Hook.h"

namespace ts {
class GameObject;
}  // namespace ts

enum class KindStep : signed char { Up, Down };

class MoneyMoments {
public:
    // A loose bill joined the row, worth `value`.
    Hook<void(ts::GameObject& bill, float value)> picked;
    // A gate moved a carried bill one kind up (cash -> gold -> gem) or down.
    Hook<void(ts::GameObject& bill, KindStep step)> changed;
    // A carried bill went into `atm` (on the track or at the finish), worth `value`.
    Hook<void(ts::GameObject& atm, float value)> deposited;
    // Bills worth `value` left the row at once: knocked off or cut away (an obstacle, or an
    // ATM the row brushes past mid-way). `end` is where the row now ends: its outermost bill,
    // or the hand when none is left.
    Hook<void(ts::GameObject& end, float value)> lost;
};
