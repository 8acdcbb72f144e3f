/*
 * Checks how single curves are sampled between, at and beyond their keys, and what an
 * AnimationClip accepts. Curve builds the input for all the tests, so they differ only in
 * interpolation, times, values and property. The last test first feeds a clip bad curves and
 * events, then fills the same clip with good ones.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "support/Throws.h"

namespace engine {
namespace {

// Each time needs three values for a translation and four for a rotation. Cubic keys need three
// times as many, for the tangents on both sides of the value. The path is fixed, so two curves of
// one property address the same target.
NodeCurve Curve(KeyInterpolation interpolation, std::vector<float> times, std::vector<float> values,
                AnimatedProperty property = AnimatedProperty::Translation) {
    return {.path = "Bone",
            .property = property,
            .interpolation = interpolation,
            .times = std::move(times),
            .values = std::move(values)};
}

TEST(Clip, SamplesStepLinearAndCubicKeys) {
    const NodeCurve step = Curve(KeyInterpolation::Step, {0, 1}, {0, 0, 0, 4, 0, 0});
    const NodeCurve linear = Curve(KeyInterpolation::Linear, {0, 1}, {0, 0, 0, 4, 0, 0});
    // In-tangent, value and out-tangent of each key: a slope of 12 out of the first.
    const NodeCurve cubic = Curve(KeyInterpolation::Cubic, {0, 2},
                                  {0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0});
    struct Case {
        const NodeCurve& curve;
        float time;
        float x;
    };
    // A step holds 0 until the next key's own time, and times outside the keys give the nearest
    // key. The cubic case at time 1 is halfway through a span of 2: the tangent adds 0.125 * 2 *
    // 12 = 3 and the end value 0.5 * 4 = 2, together 5.
    for (const Case& c :
         {Case{step, 0.99f, 0}, Case{step, 1, 4}, Case{linear, 0.25f, 1}, Case{linear, -1, 0},
          Case{linear, 9, 4}, Case{cubic, 1, 5}, Case{cubic, 2, 4}, Case{cubic, 0, 0}}) {
        EXPECT_NEAR(c.curve.EvaluateVector(c.time).x, c.x, 1e-5) << c.time;
    }
}

TEST(Clip, TurnsTheShortWayAndKeepsRotationsWhole) {
    const float half = std::sqrt(0.5f);
    // A quarter turn about y, given as its negative: the short way is still a quarter turn.
    const NodeCurve turn = Curve(KeyInterpolation::Linear, {0, 1}, {0, 0, 0, 1, 0, -half, 0, -half},
                                 AnimatedProperty::Rotation);
    // Blended without flipping the sign, the keys would lead the long way and be at -135 degrees
    // halfway.
    EXPECT_NEAR(Quaternion::Angle(turn.EvaluateRotation(0.5f), Quaternion::Euler({0, 45, 0})), 0,
                0.01);
    // Both keys have the value (0, 0, 0, 2), and the first an out-tangent of 5 in each part. The
    // plain blend halfway is (0.625, 0.625, 0.625, 2.625), so only a normalised result has length
    // 1.
    const NodeCurve cubic =
        Curve(KeyInterpolation::Cubic, {0, 1},
              {0, 0, 0, 0, 0, 0, 0, 2, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},
              AnimatedProperty::Rotation);
    const Quaternion q = cubic.EvaluateRotation(0.5f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5);
}

TEST(Clip, RefusesKeysThatDoNotFit) {
    AnimationClip clip;
    const float nan = std::nanf("");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Linear, {}, {})), "has no keys");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Linear, {0, 1}, {0, 0, 0})),
                  "3 values for 2");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Cubic, {0}, {0, 0, 0})), "3 values for 1");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Step, {1, 1}, {0, 0, 0, 0, 0, 0})),
                  "out of order");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Step, {nan}, {0, 0, 0})), "not a time");
    EXPECT_THROWS(clip.AddCurve(Curve(KeyInterpolation::Step, {0}, {0, nan, 0})), "not finite");
    EXPECT_THROWS(clip.AddEvent({.time = nan, .functionName = "OnHit"}), "a time of 0 or more");
    // What was refused must have left no trace in the clip.
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_EQ(clip.GetLength(), 0);

    clip.AddCurve(Curve(KeyInterpolation::Step, {0, 2}, {0, 0, 0, 1, 1, 1}));
    clip.AddCurve(Curve(KeyInterpolation::Step, {0, 1}, {0, 0, 0, 1, 1, 1}));
    // A NaN length has no effect: the length checked below is the time of the last event, 3.
    clip.SetLength(nan);
    clip.AddEvent({.time = 3, .functionName = "OnEnd"});
    // Added after the later event, yet it must come first in the list.
    clip.AddEvent({.time = 1, .functionName = "OnHit"});
    EXPECT_EQ(clip.GetCurves().size(), 1U) << "the same path and property replaces the curve";
    EXPECT_EQ(clip.GetLength(), 3);
    EXPECT_EQ(clip.GetEvents().front().functionName, "OnHit");
}

}  // namespace
}  // namespace engine
