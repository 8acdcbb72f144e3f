#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace xgame {

/// The point at `t` of the Bezier curve over `points`, by repeated linear interpolation in single
/// precision; `t` outside [0, 1] extrapolates. No points give the zero point.
template <class Point>
Point EvaluateBezier(std::span<const Point> points, float t) {
    if (points.empty()) return Point();
    std::vector<Point> level(points.begin(), points.end());
    for (std::size_t count = level.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i)
            level[i] = level[i] * (1 - t) + level[i + 1] * t;
    }
    return level.front();
}

/// The curve at `min(curTime, totalTime) / totalTime`, a `totalTime` of 0 or less counting as 1.
template <class Point>
Point EvaluateBezierAt(std::span<const Point> points, float curTime, float totalTime) {
    const float total = totalTime > 0 ? totalTime : 1;
    return EvaluateBezier(points, std::fmin(curTime, total) / total);
}

/// The most samples that one call makes; a larger count is taken as this one.
inline constexpr float kMostBezierSamples = 65536;

/// Fills `samples` with the curve at every `1 / count` after 0 until 1 is reached or passed, so the
/// last sample may lie a little beyond the end. A count that is not positive takes one step.
template <class Point>
void SampleBezier(std::span<const Point> points, float count, std::vector<Point>& samples) {
    samples.clear();
    if (points.empty()) return;
    const float step = count > 0 ? 1 / std::fmin(count, kMostBezierSamples) : 1;
    for (float t = 0; t < 1;) {
        t += step;
        samples.push_back(EvaluateBezier(points, t));
    }
}

}  // namespace xgame
