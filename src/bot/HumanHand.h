#pragma once
// What sets a person's finger apart from the level bot's: it acts on what it saw a quarter
// of a second ago, lands a little off the spot it meant, and moves at a hand's pace. Its
// slips are drawn from its own seed, so the same seed plays the same run. What the person
// can see (the screen, up to where the fog washes things out) is the caller's: BotView::sightZ.
#include <array>
#include <cstddef>
#include <cstdint>

class HumanHand {
public:
    static constexpr float kReaction = 0.25f;   // seconds from seeing to moving
    static constexpr float kAimNoise = 0.35f;   // the largest miss, lane units
    static constexpr float kMaxSpeed = 18.0f;   // sideways, units per second: a brisk swipe

    explicit HumanHand(unsigned seed = 1) { reset(seed); }
    void reset(unsigned seed);
    // The x the finger heads for at game time `now`, given where the player wanted the hand
    // (`planned`) at this moment: the wish of kReaction ago, off by the present slip.
    float aim(float planned, double now);

private:
    struct Wish {
        double at;
        float x;
    };
    float draw();  // uniform in [-1, 1]

    std::array<Wish, 64> wishes_{};  // a ring: a quarter second at any frame rate above 4 ms
    int newest_ = -1, count_ = 0;
    uint32_t state_ = 1;
    float slip_ = 0.0f;
    double nextSlip_ = 0.0;
};
