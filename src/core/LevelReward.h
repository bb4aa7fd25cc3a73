#pragma once
// The coins a won level pays, and the reward a win keeps in the store until it is paid.
// The win stores the plain reward under "PendingLevelReward" in the frame that stores the
// next level; the claim removes it in the frame that pays, so both reach the store in one
// write; the next start of the game scene pays whatever is still there. Closing the game
// on the level-complete panel thus loses nothing, and nothing is paid twice.
#include <cstdint>

class LevelReward {
public:
    static constexpr const char* kPendingKey = "PendingLevelReward";

    // The hand score as the finish left it, in whole coins (truncated; NaN and debts pay 0,
    // the largest 32-bit amount at most), times the claim's multiplier, in 64 bits.
    static int64_t Of(float handScore, int multiplier);

    // The coins waiting to be paid, 0 when none.
    static int32_t Pending();
    // Keeps `coins` waiting, clamped to what the store's int holds; 0 or less removes the key.
    static void SetPending(int64_t coins);
};
