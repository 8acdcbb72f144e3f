/*
 * A four-component value type that follows the pattern of the smaller vectors, with its arithmetic
 * usable at compile time. It converts to them by dropping components and is made from a Vector3 by
 * adding w. Length, normalising and both interpolations treat w like any other component, so no
 * division by w happens here.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// Four numbers: a homogeneous point, a border, a shader value.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // The default w of 0 suits a direction, which a matrix's translation leaves alone; a
    // homogeneous point needs a w of 1 passed in.
    constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Only drops w. A projected point such as (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3), unless
    // the caller divides first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr float& operator[](int axis) {
        // The axis is not checked: below 2, all but 0 means y, and above 2 everything means w.
        return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w);
    }
    constexpr float operator[](int axis) const {
        return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w);
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
    constexpr Vector4 operator/(float k) const { return {x / k, y / k, z / k, w / k}; }
    friend constexpr Vector4 operator*(float k, Vector4 v) { return v * k; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float k) { return *this = *this * k; }
    constexpr Vector4& operator/=(float k) { return *this = *this / k; }

    /// Within kVectorTolerance; `Same` is exact.
    constexpr bool operator==(const Vector4& b) const {
        // w counts towards the distance too, so a point and a direction with the same x, y and z
        // are unequal.
        return (*this - b).LengthSquared() < kVectorTolerance * kVectorTolerance;
    }

    constexpr float LengthSquared() const { return Dot(*this, *this); }
    float Length() const;
    /// Zero when too short to have a direction.
    Vector4 Normalized() const;
    bool IsFinite() const;

    static constexpr float Dot(Vector4 a, Vector4 b) {
        // All four products are added, so w contributes to LengthSquared and Length as well: (1,
        // 2, 2, 4) has a length of 5.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
};

constexpr bool Same(Vector4 a, Vector4 b) {
    // Exact comparison of all four components, for callers to whom a change within the tolerance
    // still matters.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
