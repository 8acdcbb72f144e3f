/*
 * A two-component value type whose arithmetic can run at compile time, while whatever needs a
 * square root or the motion functions is only declared here. Operators take and return vectors by
 * value, and the compound ones are written in terms of the plain ones. Equality through == is
 * tolerant and Same is exact, so the choice between them matters when looking for changes.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace engine {

/// A point, size or direction in the plane; y is up.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    // The axis is not checked: 0 is x and any other index is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    // There is no test for zero; with IEEE floats, dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    friend constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }
    // The sum is complete before it is assigned and `b` is a copy, so `v += v` doubles both
    // components.
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float k) { return *this = *this * k; }
    constexpr Vector2& operator/=(float k) { return *this = *this / k; }

    /// Within kVectorTolerance; `Same` is exact.
    constexpr bool operator==(const Vector2& b) const {
        // Comparing squares avoids a root: a gap of 0.000005 passes and one of 0.00002 does not.
        // Such equality does not carry over from pair to pair, so it is unfit for hash keys or
        // sorting. A vector with a NaN or infinite component does not even equal itself.
        return (*this - b).LengthSquared() < kVectorTolerance * kVectorTolerance;
    }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const;
    /// Zero when too short to have a direction.
    Vector2 Normalized() const;
    bool IsFinite() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
        // `t` may lie outside [0, 1] and then extrapolates: from (0, 0) to (2, 4), a `t` of 1.5
        // gives (3, 6).
        return from + (to - from) * t;
    }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static float Distance(Vector2 a, Vector2 b);
    /// In degrees, from 0 to 180; 0 when either has no length.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 ClampLength(Vector2 value, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    /// Positive anticlockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
};

constexpr bool Same(Vector2 a, Vector2 b) {
    // Plain float comparison, so -0 matches 0 and NaN matches nothing.
    return a.x == b.x && a.y == b.y;
}

}  // namespace engine
