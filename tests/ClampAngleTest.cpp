/*
 * Checks clamping of angles in degrees, including ranges that run through 0.
 */
#include <gtest/gtest.h>

#include "core/EX_GameManager.h"

struct AngleCase {
    float angle, min, max, expected;
    friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.angle << " in " << c.min << ".." << c.max; }
};

class ClampAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ClampAngle, ClampsAcrossTheWrap) {
    const AngleCase& c = GetParam();
    EXPECT_FLOAT_EQ(EX_GameManager::ClampAngle(c.angle, c.min, c.max), c.expected);
}

// The range 340 to 20 passes through 0, so 300 goes to 340, the nearer end, and 30 to 20. -10
// comes back as 350.
INSTANTIATE_TEST_SUITE_P(Angles, ClampAngle,
                         ::testing::Values(AngleCase{350, 340, 20, 350}, AngleCase{30, 340, 20, 20},
                                           AngleCase{300, 340, 20, 340}, AngleCase{-10, 340, 20, 350},
                                           AngleCase{10, 0, 90, 10}, AngleCase{100, 0, 90, 90}));
