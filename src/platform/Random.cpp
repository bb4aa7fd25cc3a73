#include "platform/Random.h"

namespace ts {

void Random::setSeed(uint64_t seed) {
    // splitmix64 to spread any seed (0 included) over the xorshift state
    auto mix = [&seed] {
        uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    s_[0] = mix();
    s_[1] = mix();
}

uint64_t Random::next() {  // xorshift128+
    uint64_t x = s_[0];
    const uint64_t y = s_[1];
    s_[0] = y;
    x ^= x << 23;
    s_[1] = x ^ y ^ (x >> 17) ^ (y >> 26);
    return s_[1] + y;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

}  // namespace ts
