/*
 * Turns a hand score into coins and keeps one unpaid amount in the preference store.
 */
#include "core/LevelReward.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/SaturatingTruncate.h"

int64_t LevelReward::Of(float handScore, int multiplier) {
    const int64_t plain = std::max(0, ts::saturatingTruncate<int32_t>(handScore));
    // The product is 64-bit: 2,000,000,000 coins times 5 would overflow 32 bits.
    return plain * multiplier;
}

int32_t LevelReward::Pending() { return std::max(0, ts::Prefs().getInt(kPendingKey, 0)); }

void LevelReward::SetPending(int64_t coins) {
    if (coins <= 0)
        ts::Prefs().deleteKey(kPendingKey);
    else
        ts::Prefs().setInt(kPendingKey, static_cast<int32_t>(std::min<int64_t>(coins, INT32_MAX)));
}
