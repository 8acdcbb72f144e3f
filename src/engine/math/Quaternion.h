#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Angles are in degrees, and a positive turn about y takes +z to +x.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Takes +z to `forward`, with +y as near `up` as it can be. The identity for no direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// The rotation that takes the x, y and z axes to these orthonormal ones.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    /// Each angle is in [0, 360).
    Vector3 ToEuler() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity when there is nothing to normalise.
    Quaternion Normalized() const;

    /// `b` first, then this.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twist = Vector3::Cross(axis, v) * 2;
        return v + twist * w + Vector3::Cross(axis, twist);
    }

    /// Whether both are about the same rotation; `Same` is exact.
    bool operator==(const Quaternion& b) const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);

    /// These take the short way round.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
};

constexpr bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
