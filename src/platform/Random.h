#pragma once
// Seeded random numbers. A float range includes both ends; an int range excludes max.
#include <cstdint>

namespace ts {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    float range(float min, float max);   // [min, max]
    int range(int min, int max);         // [min, max), min when max <= min
    float value();                       // [0, 1]

private:
    uint64_t next();
    uint64_t s_[2];
};

// The running engine's Random (platform/Engine.cpp).
Random& Rng();

}  // namespace ts
