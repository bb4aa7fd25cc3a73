/*
 * Picks the largest fitting suffix, then rounds to a whole number of tenths.
 */
#include "core/MoneyText.h"

std::string formatMoney(int64_t cash) {
    static const char* const kSuffixes[] = {"", "K", "M", "B"};
    if (cash < 1000) return std::to_string(cash);
    int groups = 0;
    int64_t div = 1;
    for (int64_t c = cash; c >= 1000 && groups < 3; c /= 1000) {
        ++groups;
        div *= 1000;
    }
    // Integer arithmetic keeps 2250 -> 2.3 exact, where a double of 2.25 rounds either way.
    const int64_t tenthDiv = div / 10;
    // For 2250 a tenth is 100: 22 tenths with 50 left over, which rounds up to 23 and prints as
    // 2.3K.
    const int64_t tenths = cash / tenthDiv + ((cash % tenthDiv) * 2 >= tenthDiv ? 1 : 0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    text += kSuffixes[groups];
    return text;
}
