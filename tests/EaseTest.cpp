/*
 * Checks the easing curves and the lookup that turns a level file's text into one of them. The
 * curve tests sample evaluateEase at the ends, the middle and chosen points between. The name
 * tests run easeFromName over accepted and refused spellings. Both loops over the whole enum rely
 * on its values running from 0 without gaps up to Count, which is a bound and not a curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Ease.h"

using namespace ts;

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        // Compared exactly, not within a tolerance: an exponential such as 2^(10(t-1)) gives about
        // 0.001 at 0, so the ends need their own handling.
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f) << "ease " << i;
        // Outside [0, 1] the ends hold: a tween never reads past them.
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << "ease " << i;
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f) << "ease " << i;
    }
}

TEST(Ease, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out rows at 0.25 equal half the In curve at 0.5: InBounce gives 0.234375 there, so
    // InOutBounce gives 0.1171875. The OutBounce samples 0.2, 0.5, 0.8 and 0.95 each land on a
    // different arc of the bounce; the first is 7.5625 x 0.2 x 0.2 = 0.3025.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},       {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InElastic, 0.5f, -0.015625f},   {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InBounce, 0.5f, 0.234375f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},      {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.9845313f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
        // Flash: lit, dark, lit again on its way to the end.
        {Ease::Flash, 0.2f, 1.0f},             {Ease::Flash, 0.4f, 0.0f},
        {Ease::Flash, 0.6f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// The two halves of these curves join at 0.5, so a wrongly scaled half would show up here as a
// jump.
TEST(Ease, InOutCurvesPassTheMiddleAtOneHalf) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce})
        EXPECT_NEAR(evaluateEase(e, 0.5f), 0.5f, 1e-6f) << "ease " << static_cast<int>(e);
}

TEST(Ease, NamesFromLevelFilesMapToTheirCurves) {
    // The names level files write, in enum order.
    const char* names[] = {
        "linear",
        "inSine", "outSine", "inOutSine",          "inQuad", "outQuad", "inOutQuad",
        "inCubic", "outCubic", "inOutCubic",       "inQuart", "outQuart", "inOutQuart",
        "inQuint", "outQuint", "inOutQuint",       "inExpo", "outExpo", "inOutExpo",
        "inCirc", "outCirc", "inOutCirc",          "inElastic", "outElastic", "inOutElastic",
        "inBack", "outBack", "inOutBack",          "inBounce", "outBounce", "inOutBounce",
        "flash",
    };
    // A curve added without a name stops the build, and the loop below cannot run past the array.
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<size_t>(Ease::Count));
    for (size_t i = 0; i < static_cast<size_t>(Ease::Count); ++i) {
        // Count matches no index, so a lookup that returns true without writing the result still
        // fails.
        Ease e = Ease::Count;
        ASSERT_TRUE(easeFromName(names[i], e)) << names[i];
        EXPECT_EQ(static_cast<size_t>(e), i) << names[i];
    }
}

TEST(Ease, UnknownNameIsRefusedAndLeavesTheDefault) {
    for (const char* bad : {"", "OutQuad", "outquad", "outQuadx", "bounce"}) {
        // Starts from a curve other than the enum's first, so a refusal that reset the result to
        // zero would be noticed.
        Ease e = Ease::OutQuad;
        EXPECT_FALSE(easeFromName(bad, e)) << bad;
        EXPECT_EQ(e, Ease::OutQuad) << bad;
    }
    Ease e = Ease::Linear;
    // A null name must be refused before any character is read.
    EXPECT_FALSE(easeFromName(nullptr, e));
}
