/*
 * Writes each algorithm once for floats and vectors alike, using only arithmetic, Dot and V{} as
 * zero. Lengths come from the root of Dot(v, v), which for a float is its absolute value.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

/// The algorithms that numbers and vectors share. For this folder's sources only.
namespace engine::motion {

template <class V>
float Dot(V a, V b) {
    return V::Dot(a, b);
}
inline float Dot(float a, float b) {
    return a * b;
}

template <class V>
V Normalized(V value) {
    const float length = std::sqrt(Dot(value, value));
    return length > kVectorTolerance ? value / length : V{};
}

template <class V>
V ClampLength(V value, float maxLength) {
    const float length = std::sqrt(Dot(value, value));
    // The second test avoids 0 / 0 when maxLength is negative.
    return length > maxLength && length > 0 ? value / length * maxLength : value;
}

template <class V>
V MoveTowards(V current, V target, float maxDelta) {
    const V way = target - current;
    const float distance = std::sqrt(Dot(way, way));
    // Returning the target itself ends the motion exactly there. A negative maxDelta moves away
    // from it.
    if (distance <= maxDelta || distance == 0) return target;
    return current + way / distance * maxDelta;
}

template <class V>
float Angle(V from, V to) {
    constexpr float kTiny = 1e-15f;
    const float lengths = std::sqrt(Dot(from, from) * Dot(to, to));
    if (lengths < kTiny) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

// Follows a damped spring. The caller keeps `velocity` between calls, one for each value being
// smoothed.
template <class V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    // Also catches NaN, and leaves the velocity alone.
    if (!(deltaTime > 0)) return current;

    smoothTime = std::max(kShortestTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // Limiting the distance left to cover is what limits the speed.
    const V offset = ClampLength(current - target, maxSpeed * smoothTime);
    const V push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    const V next = current - offset + (offset + push) * decay;

    // Positive when `next` lies beyond the target: from 0 to 10 with next 11 gives 10 * 1.
    // Stopping there prevents swinging back.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = V{};
    return target;
}

}  // namespace engine::motion
