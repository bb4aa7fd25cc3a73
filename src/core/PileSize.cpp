#include "core/PileSize.h"

#include <algorithm>

namespace {

// Tested from the largest: the first threshold reached gives the size.
constexpr struct {
    int from, size;
} kSteps[] = {{1000001, 832}, {250001, 818}, {100001, 804}, {50001, 790}, {25001, 776}, {5001, 762}};

}  // namespace

int PileSize::Of(int handScore) {
    for (const auto& s : kSteps)
        if (handScore >= s.from) return s.size;
    return std::min(handScore, 755);
}

int PileSize::Bills(int size) { return std::clamp(size, 0, kMaxBills); }
