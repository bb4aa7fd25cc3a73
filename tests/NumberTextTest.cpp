/*
 * Pins how floats and doubles become text: the fewest digits that read back to the same value, or
 * a fixed number of decimals.
 */
#include <gtest/gtest.h>

#include "platform/NumberText.h"

TEST(NumberText, ShortestFormThatReadsBackWithoutExponentsForWholeAmounts) {
    struct Case {
        float v;
        const char* text;
    };
    const Case cases[] = {{0, "0"},        {3, "3"},         {200, "200"},     {10250, "10250"}, {1.4f, "1.4"},
                          {0.1f, "0.1"},   {-2.5f, "-2.5"},  {1e6f, "1000000"}, {7.2f, "7.2"},   {15.12f, "15.12"}};
    for (const Case& c : cases) EXPECT_EQ(ts::formatNumber(c.v), c.text) << c.v;
}

TEST(NumberText, DoublesFollowTheSameRuleWithTheirOwnPrecision) {
    struct Case {
        double v;
        const char* text;
    };
    // Negative zero loses its sign, and 0.1 + 0.2 needs all 17 digits because fewer would read
    // back as another double.
    const Case cases[] = {{2147483647.0, "2147483647"}, {0.01, "0.01"}, {-0.0, "0"},
                          {1e20, "1e+20"},              {0.1 + 0.2, "0.30000000000000004"}};
    for (const Case& c : cases) EXPECT_EQ(ts::formatNumber(c.v), c.text) << c.v;
    // A float keeps its own shortest form: not the digits of its double.
    EXPECT_EQ(ts::formatNumber(0.4f), "0.4");
    EXPECT_EQ(ts::formatNumber(1e10f), "10000000000");
    EXPECT_EQ(ts::formatNumber(3e38f), "3e+38");
}

// 1.25 is exact in binary, so it is a true tie and goes to 1.3, where rounding half to even would
// give 1.2.
TEST(NumberText, FixedDecimalsRoundHalfAwayFromZero) {
    EXPECT_EQ(ts::formatFixed(1.0, 1), "1.0");
    EXPECT_EQ(ts::formatFixed(1.25, 1), "1.3");
    EXPECT_EQ(ts::formatFixed(-1.25, 1), "-1.3");
    EXPECT_EQ(ts::formatFixed(2.1, 1), "2.1");
}
