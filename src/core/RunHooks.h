#pragma once
// What the run asks of the layers above core: the factory, the shop's input lock, the
// camera rig, the end-of-track sweeper and the character. The scene wires them; one left
// empty does nothing (the character answers null), so core can be tested alone.
#include "services/Hook.h"

namespace ts {
class Prefab;
class Transform;
}  // namespace ts

struct RunHooks {
    Hook<void(bool firstVisit)> openFactory;
    // The shop's input lock (ESON / ESOFF): on while a skin change settles.
    Hook<void(bool on)> uiInput;
    // The first tap: the rig follows, gliding into the play view or jumping there.
    Hook<void(bool glide)> startCamera;
    // The rig follows the column's top bill, which carries the character.
    Hook<void(ts::Transform& target)> cameraTarget;
    // The bills reach the conveyor: the sweeper behind them clears the loose ones.
    Hook<void()> sweepGround;
    // A new skin for the character.
    Hook<void(const ts::Prefab* skin)> dressCharacter;
    // The character sits down on the column.
    Hook<void()> sit;
    // The character's transform, whose height sets the multiplier.
    Hook<ts::Transform*()> character;
};
