#pragma once
// What the `ad` automation commands drive. The test ad network fills these in; while a
// hook is empty its command fails with "no ad network".
#include <functional>

namespace ts {

enum class RewardedAnswer { Finished, Skipped, Failed, Unavailable };

struct AdTestHooks {
    // `ad rewarded finished|skipped|failed|unavailable`: how rewarded videos turn out
    // (unavailable: none can be shown).
    std::function<void(RewardedAnswer)> rewarded;
    // `ad interstitial ready|notready`.
    std::function<void(bool ready)> interstitialReady;
    // `ad init`: the network finishes starting up now.
    std::function<void()> initialize;
};

}  // namespace ts
