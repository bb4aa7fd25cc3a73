#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/SaturatingTruncate.h"

namespace {
struct Case {
    double in;
    int64_t as64;
    int32_t as32;
};
}  // namespace

// Money floats become whole numbers through this one conversion: in range it truncates
// like a cast, outside it (where a cast is undefined) it stops at the nearest end.
TEST(SaturatingTruncate, TruncatesInRangeAndStopsAtTheEndsBeyondIt) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int64_t max64 = INT64_MAX, min64 = INT64_MIN;
    const Case cases[] = {
        {0.0, 0, 0},
        {10.9, 10, 10},
        {-10.9, -10, -10},
        {std::nan(""), 0, 0},
        {inf, max64, INT32_MAX},
        {-inf, min64, INT32_MIN},
        {3e38, max64, INT32_MAX},  // a float hand score at the top of its range
        {2147483647.9, 2147483647, INT32_MAX},
        {2147483648.0, 2147483648, INT32_MAX},
        {-2147483648.5, -2147483648, INT32_MIN},
        {-2147483649.0, -2147483649, INT32_MIN},
        {9223372036854775808.0, max64, INT32_MAX},  // 2^63: the first double above int64
        {9223372036854774784.0, 9223372036854774784, INT32_MAX},
        {-9223372036854775808.0, min64, INT32_MIN},
        {-1e19, min64, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ts::saturatingTruncate<int64_t>(c.in), c.as64);
        EXPECT_EQ(ts::saturatingTruncate<int32_t>(c.in), c.as32);
    }
    static_assert(ts::saturatingTruncate<int32_t>(1e10) == INT32_MAX);
}
