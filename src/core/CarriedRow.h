#pragma once
// The row of bills carried out from the character's hand: it follows the hand as a snake,
// grows by one slot per pickup with a pulse down the row, loses its end to obstacles and
// track ATMs, and is cut at a bill hit in its middle. The row itself is the game manager's
// `moneys`; this holds the rules that change it.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Object.h"

namespace ts {
class GameObject;
}  // namespace ts

class EX_GameManager;

class CarriedRow {
public:
    explicit CarriedRow(EX_GameManager& gm) : gm_(gm) {}

    // Every frame: each bill trails the one before it by the follow factor, and swells as
    // the pulses pass it.
    void follow();
    void take(ts::GameObject& bill);
    // A swell runs down the row from its end to the hand, one bill every 0.02 s.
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
    void clipWaves();
    void runWaves(double now);
    void swell(double now);

    // A pulse as a wave, not a tween per bill: a row taken at once sends as many waves as it
    // has bills, and a tween per bill per wave would grow with the square of its length.
    // Bill i (from the hand) meets the wave at `start + step * (length - i)`, if the row
    // has not been cut below it since.
    struct Wave {
        double start = 0.0;
        int length = 0, reach = 0, passed = 0;  // passed: bills from the end it has met
    };
    // Each carried bill's swell, by row position; `bill` tells a stale entry.
    struct Swell {
        ts::ObjectId bill;
        double start = 0.0;
        glm::vec3 from{1.0f};
        bool on = false, shrinking = false;
    };

    EX_GameManager& gm_;
    std::vector<Wave> waves_;
    std::vector<Swell> swells_;
    size_t lowWater_ = 0;  // the row's size when the waves were last clipped to it
};
