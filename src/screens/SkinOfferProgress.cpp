#include "screens/SkinOfferProgress.h"

#include <algorithm>

SkinOfferProgress SkinOfferProgress::At(const std::vector<int>& offers, int64_t level) {
    // In 64 bits: the offer levels and the saved level may be as large as an int holds.
    const int64_t n = level + 1;
    SkinOfferProgress p;
    if (offers.empty() || offers.back() < n) return p;
    p.open = true;
    for (size_t i = 0; i < offers.size(); ++i) {
        if (offers[i] < n) continue;
        p.complete = offers[i] == n;
        p.index = static_cast<size_t>(std::find(offers.begin(), offers.end(), offers[i]) - offers.begin());
        break;
    }
    const int64_t target = offers[p.index];
    const int64_t prev = p.index > 0 ? offers[p.index - 1] : 0;
    const float r = 1.0f / static_cast<float>(target - prev);
    p.from = r * static_cast<float>(level - prev);
    p.to = p.complete ? 1.0f : r * static_cast<float>(n - prev);
    return p;
}
