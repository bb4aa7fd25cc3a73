/*
 * Reads the sign and digits by hand, stopping at the limit instead of overflowing.
 */
#include "platform/WholeNumber.h"

namespace ts {

std::optional<int64_t> parseWholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The multiply runs only below 10^15, so v stays under 10^16 and fits; the clamp after the
        // loop catches an overshoot by the last digit.
        v = v < kWholeNumberLimit ? v * 10 + (c - '0') : kWholeNumberLimit;
    }
    if (v > kWholeNumberLimit) v = kWholeNumberLimit;
    return negative ? -v : v;
}

}  // namespace ts
