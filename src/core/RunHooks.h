#pragma once
// What the run asks of the layers above core: the factory, the shop's input lock, the
// camera rig, the end-of-track sweeper and the character. The scene wires them; one left
// empty does nothing, so core can be tested alone.
#include <functional>

namespace ts {
class Prefab;
class Transform;
}  // namespace ts

struct RunHooks {
    std::function<void(bool firstVisit)> openFactory;
    // The shop's input lock (ESON / ESOFF): on while a skin change settles.
    std::function<void(bool on)> uiInput;
    // The first tap: the rig follows, gliding into the play view or jumping there.
    std::function<void(bool glide)> startCamera;
    // The rig follows the column's top bill, which carries the character.
    std::function<void(ts::Transform& target)> cameraTarget;
    // The bills reach the conveyor: the sweeper behind them clears the loose ones.
    std::function<void()> sweepGround;
    // A new skin for the character.
    std::function<void(const ts::Prefab* skin)> dressCharacter;
    // The character sits down on the column.
    std::function<void()> sit;
    // The character's transform, whose height sets the multiplier.
    std::function<ts::Transform*()> character;
};
