#include "bot/HumanHand.h"

#include <cstddef>

void HumanHand::reset(unsigned seed) {
    newest_ = -1;
    count_ = 0;
    state_ = seed * 2654435761u + 1u;  // seed 0 must not stall the generator
    slip_ = 0.0f;
    nextSlip_ = 0.0;
}

float HumanHand::draw() {
    // xorshift32: the same numbers on every platform, unlike the standard distributions.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float HumanHand::aim(float planned, double now) {
    const int size = static_cast<int>(wishes_.size());
    newest_ = (newest_ + 1) % size;
    wishes_[static_cast<size_t>(newest_)] = {now, planned};
    if (count_ < size) ++count_;
    auto back = [&](int k) -> const Wish& { return wishes_[static_cast<size_t>((newest_ - k + size) % size)]; };
    // The newest wish at least kReaction old; until there is one, the first.
    float seen = back(count_ - 1).x;
    for (int k = 0; k < count_; ++k)
        if (now - back(k).at >= kReaction) {
            seen = back(k).x;
            break;
        }
    // A hand settles on a spot and corrects it a moment later, not every frame.
    if (now >= nextSlip_) {
        slip_ = kAimNoise * draw();
        nextSlip_ = now + 0.4 + 0.4 * (0.5 + 0.5 * draw());
    }
    return seen + slip_;
}
