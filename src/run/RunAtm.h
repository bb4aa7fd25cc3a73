#pragma once
// What every ATM of the run holds, on the track and at the finish alike.
namespace ts {
class GameObject;
}  // namespace ts

class HitCheck;

// Gives `atm` its drop point (child 0: where bills go in), its HitCheck, the score text and
// the glow burst with its sparks; returns the HitCheck, its glow particle already set.
HitCheck& fitAtm(ts::GameObject& atm);
