/*
 * Fixes the edge cases of the number helpers, colours, curves and random ranges: halves, overflow,
 * NaN, zero lengths and times, malformed text, and which end of a range is left out.
 */
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(FloorToInt(-1e30f), INT_MIN);
    EXPECT_EQ(CeilToInt(kInfinity), INT_MAX);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Scalar, WrapsAndTakesTheShortWay) {
    EXPECT_EQ(Repeat(-1, 360), 359);
    // In float, 360 - 1e-9 rounds to 360, which lies outside the range, so the result has to be 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(Repeat(5, 0), 0);
    EXPECT_EQ(PingPong(3, 2), 1);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and the factor 2 is held to 1, which gives -10 and not
    // -30.
    EXPECT_EQ(LerpAngle(10, 350, 2), -10);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_EQ(InverseLerp(3, 3, 3), 0);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershootAndToleratesZeroTimes) {
    float value = 0;
    // The high starting speed would carry the value past 10 if nothing stopped it there.
    float velocity = 500;
    for (int frame = 0; frame < 200; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.2f, kInfinity, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0.2f, kInfinity, 0), 1);
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0, kInfinity, 0.02f), 5);
    // A top speed of 1 allows at most 0.5 in half a second.
    EXPECT_LE(SmoothDamp(0, 100, velocity, 0.1f, 1, 0.5f), 0.5f);
}

TEST(Color, ParsesDigitsAndNames) {
    EXPECT_EQ(Color::Parse("#ff8000")->ToHex(), "FF8000FF");
    EXPECT_EQ(Color::Parse("#12345678")->ToHex(), "12345678");
    // Each digit of the short form is doubled, so the last 8 becomes an alpha of 88.
    EXPECT_EQ(Color::Parse("#F008")->ToHex(), "FF000088");
    EXPECT_EQ(Color::Parse("Red"), Color::Red());
    for (const char* bad : {"", "#", "ff0000", "#12345", "#1234567", "#gg0000", "#-10000", "re"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
    // NaN and negative parts become 0, 2 is held to 255, and 0.5 gives 127.5, rounded to 128.
    EXPECT_EQ(Color32(Color(NAN, 2, -1, 0.5f)), Color32(0, 255, 0, 128));
}

TEST(Curve, InterpolatesHoldsAndSteps) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // The curve is 3t² - 2t³: 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);

    // The keys are given out of order. The infinite slope leaving the key at 0 holds its value 3
    // until the next key at 2.
    Curve steps({{2, 7}, {0, 3, 0, kInfinity}});
    EXPECT_EQ(steps.Evaluate(1.9f), 3);
    // A second key at a time already taken is refused with -1.
    EXPECT_EQ(steps.AddKey({2, 1}), -1);
}

TEST(Random, IntegerRangesLeaveOutTheirEnd) {
    std::set<int> up;
    std::set<int> down;
    Random::Seed(1);
    for (int i = 0; i < 100; ++i) {
        // The first bound can be drawn and the second cannot, whichever is larger.
        up.insert(Random::Range(1, 4));
        down.insert(Random::Range(4, 1));
    }
    EXPECT_EQ(up, std::set({1, 2, 3}));
    EXPECT_EQ(down, std::set({2, 3, 4}));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
