/*
 * A three-component value type built on the same pattern as Vector2, with compile-time arithmetic
 * here and roots, angles and motion only declared. It adds conversions to and from Vector2 and a
 * cross product, from which signed angles take their direction. Tolerant == and exact Same live
 * side by side here too. Vectors are passed by value, except where a function such as SmoothDamp
 * has to update its argument.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A point or direction in space: +x is right, +y up, +z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so a flat vector never turns into a spatial one unnoticed, for instance when
    // passed to a function that expects three components.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Drops z, so going to Vector2 and back loses the depth unless the caller passes it to the
    // constructor again.
    constexpr Vector2 XY() const { return {x, y}; }
    // The axis is not checked: every index other than 0 and 1 reaches z. This overload returns a
    // reference, so a loop over the axes can write to the components.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    // Each component is divided without a test for zero, so callers that may have a zero divisor
    // must check it first.
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    friend constexpr Vector3 operator*(float k, Vector3 v) { return v * k; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float k) { return *this = *this * k; }
    constexpr Vector3& operator/=(float k) { return *this = *this / k; }

    /// Within kVectorTolerance; `Same` is exact.
    constexpr bool operator==(const Vector3& b) const {
        // The tolerance applies to the distance between the two points, not to each component:
        // differences of 0.000008 along two axes pass one by one, but together they make about
        // 0.0000113 and the vectors are unequal.
        return (*this - b).LengthSquared() < kVectorTolerance * kVectorTolerance;
    }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const;
    /// Zero when too short to have a direction.
    Vector3 Normalized() const;
    bool IsFinite() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters, as swapping the arguments negates the result: right crossed with up is
        // forward, and up crossed with right is back. Parallel vectors, or a zero one, give zero,
        // so a result used as a direction needs a check first.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        // Multiplies axis by axis, unlike Dot, which adds the products up to a single number.
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
        // No clamping takes place: a `t` below 0 goes back beyond `from`, and one above 1 goes on
        // past `to`.
        return from + (to - from) * t;
    }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    /// In degrees, from 0 to 180; 0 when either has no length.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 ClampLength(Vector3 value, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    /// Positive when a positive turn about `axis` leads from `from` to `to`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 value, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 value, Vector3 normal);
};

constexpr bool Same(Vector3 a, Vector3 b) {
    // Exact on all three axes, so it notices changes smaller than the tolerance of ==. NaN differs
    // from itself here as well.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace engine
