/*
 * Checks the easing curves and the shake offset as plain functions of time, without running any
 * tween. All eases are swept for continuity, and a few are compared with known values.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/Shake.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 1000;
    // Relies on the enumerators being consecutive with InOutBounce as the last; an ease added
    // after it would not be tested.
    for (int number = 0; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        float last = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float value = EvaluateEase(Ease(number), static_cast<float>(step) / kSteps);
            // As last begins at 0, step 0 also checks the start of the curve.
            ASSERT_NEAR(value, last, 0.05) << "ease " << number << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(Ease, HasTheUsualShapes) {
    // An unset ease acts as a quadratic ease-out: 1 - (1 - 0.5)² = 0.75. InOutCubic gives 4 *
    // 0.25³ = 0.0625.
    EXPECT_EQ(EvaluateEase(Ease::Unset, 0.5f), 0.75f);
    EXPECT_EQ(EvaluateEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.58f), 1.1, 1e-3);
    // This is the lowest point between the first two bounces.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1.5f / 2.75f), 0.75, 1e-5);
}

TEST(Shake, StaysWithinItsStrengthAndEndsAtRest) {
    const Shake shake({.strength = {5, 0}}, 1);
    for (int step = 1; step < 100; ++step) {
        const Vector2 offset = shake.GetOffset(static_cast<float>(step) / 100);
        EXPECT_LE(offset.Length(), 5);
        EXPECT_EQ(offset.y, 0);
    }
    EXPECT_TRUE(Same(shake.GetOffset(1), Vector2::Zero()));
}

}  // namespace
}  // namespace engine
