/*
 * Checks the short money text against a table of amounts: each pair becomes its own test case, and
 * a failing one is printed by its cash value.
 */
#include <gtest/gtest.h>

#include "core/EX_GameManager.h"

struct MoneyCase {
    int64_t cash;
    const char* text;
    friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.cash; }
};

class PrettyCurrency : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(PrettyCurrency, FormatsLikeTheScreensShowIt) {
    EXPECT_EQ(EX_GameManager::prettyCurrency(GetParam().cash, "$"), GetParam().text);
}

// One decimal is kept, halves go up and a zero decimal is dropped: 1040 gives 1K, 1050 gives 1.1K.
// The unit is picked before rounding, so 999999 is 1000K; negatives stay plain.
INSTANTIATE_TEST_SUITE_P(Amounts, PrettyCurrency,
                         ::testing::Values(MoneyCase{0, "0"}, MoneyCase{999, "999"}, MoneyCase{1000, "1K"},
                                           MoneyCase{1040, "1K"}, MoneyCase{1050, "1.1K"}, MoneyCase{1500, "1.5K"},
                                           MoneyCase{2250, "2.3K"}, MoneyCase{12345, "12.3K"},
                                           MoneyCase{10000, "10K"}, MoneyCase{100000, "100K"},
                                           MoneyCase{999999, "1000K"}, MoneyCase{1000000, "1M"},
                                           MoneyCase{2500000, "2.5M"}, MoneyCase{3000000000, "3B"},
                                           MoneyCase{-1500, "-1500"}, MoneyCase{1000000000000, "1000B"},
                                           MoneyCase{2345600000000, "2345.6B"}));
