#pragma once
// How far the level-complete panel's bar has come toward the next skin offer: offers stand
// at the levels of "SkinOfferLevels"; the bar fills from where the last level left it to
// where this one brings it, and the offer opens when the level reaches it.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SkinOfferProgress {
    bool open = false;      // an offer lies ahead (or is reached now)
    bool complete = false;  // this level reaches it: the skin can be claimed
    size_t index = 0;       // the offer's place in the list, and its skin's in the shop's order
    float from = 0.0f;      // bar fill before the level ...
    float to = 0.0f;        // ... and after it

    // `level` is the saved level (levels completed), the shown number less one.
    static SkinOfferProgress At(const std::vector<int>& offers, int64_t level);
};
