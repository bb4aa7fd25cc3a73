#pragma once
// Float to whole number without undefined behaviour: truncated toward zero like a cast,
// but NaN gives 0 and anything beyond the type's range (infinities included) gives its
// nearest end. A plain cast of such a value is undefined and, on x86, reads as the
// type's lowest value: an infinite score would show as a large negative one.
//   int64_t shown = ts::saturatingTruncate<int64_t>(score);
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ts {

template <class Int>
constexpr Int saturatingTruncate(double v) {
    static_assert(std::is_integral_v<Int> && std::is_signed_v<Int> && sizeof(Int) <= 8);
    using L = std::numeric_limits<Int>;
    if (v != v) return 0;
    // -2^(bits-1) is exact in a double; 2^(bits-1) is the first value above the range.
    constexpr double kLowest = static_cast<double>(L::lowest());
    if (v <= kLowest) return L::lowest();
    if (v >= -kLowest) return L::max();
    return static_cast<Int>(v);
}

}  // namespace ts
