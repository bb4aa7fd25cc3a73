#pragma once
// The row of bills carried out from the character's hand: it follows the hand as a snake,
// grows by one slot per pickup with a pulse down the row, loses its end to obstacles and
// track ATMs, and is cut at a bill hit in its middle. The row itself is the game manager's
// `moneys`; this holds the rules that change it.
#include <glm/vec3.hpp>

namespace ts {
class GameObject;
}  // namespace ts

class EX_GameManager;

class CarriedRow {
public:
    explicit CarriedRow(EX_GameManager& gm) : gm_(gm) {}

    // Every frame: each bill trails the one before it by the follow factor.
    void follow();
    void take(ts::GameObject& bill);
    void pulse();
    // An obstacle (`obs`) or a track ATM touched `cash`: the row's end leaves, or the row
    // is cut where it was hit.
    void collide(ts::GameObject& cash, ts::GameObject& target, bool obs);
    // Position i counts from 1, so the bill before the hit one goes too.
    void slice(int index, glm::vec3 pos);
    void destroyAll();

private:
    void depositAtTrackAtm(ts::GameObject& cash, ts::GameObject& target, float value);
    void throwAhead(glm::vec3 pos);
    void lost(float value);  // the Lost moment at the row's new end

    EX_GameManager& gm_;
};
