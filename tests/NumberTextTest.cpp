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

TEST(NumberText, FixedDecimalsRoundHalfAwayFromZero) {
    EXPECT_EQ(ts::formatFixed(1.0, 1), "1.0");
    EXPECT_EQ(ts::formatFixed(1.25, 1), "1.3");
    EXPECT_EQ(ts::formatFixed(-1.25, 1), "-1.3");
    EXPECT_EQ(ts::formatFixed(2.1, 1), "2.1");
}
