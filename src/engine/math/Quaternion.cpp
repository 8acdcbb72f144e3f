/*
 * Builds rotations from angles, directions and axes, turns them back into angles, and blends
 * between them. A quaternion and its negative are the same rotation, so comparing, measuring and
 * blending all allow for the sign of the dot product. Results built from sums go through
 * Normalized, which lets the formulas drop common factors.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cosines above this are taken for no angle at all.
constexpr float kParallel = 1 - 1e-6f;

// Normalising means that only the ratio of the shares matters; they need not add up to 1.
Quaternion Mix(Quaternion a, float shareOfA, Quaternion b, float shareOfB) {
    return Quaternion(a.x * shareOfA + b.x * shareOfB, a.y * shareOfA + b.y * shareOfB,
                      a.z * shareOfA + b.z * shareOfB, a.w * shareOfA + b.w * shareOfB)
        .Normalized();
}

Vector3 AnyPerpendicular(Vector3 unit) {
    // An axis nearly parallel to `unit` would leave almost nothing after the projection, so x
    // replaces y when `unit` is close to vertical.
    const Vector3 other = std::abs(unit.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::ProjectOnPlane(other, unit).Normalized();
}

/// Rounding noise just below zero reads as 0 rather than as 359.9999.
float ToPositiveDegrees(double radians) {
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(radians * (180 / M_PI));
    // Other negative angles wrap around: -90 becomes 270.
    return degrees < 0 && degrees > -kNoise ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    // The rightmost factor acts first. ToEuler's formulas undo exactly this order, so the two must
    // change together.
    return AngleAxis(angles.y, Vector3::Up()) * AngleAxis(angles.x, Vector3::Right()) *
           AngleAxis(angles.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis = axis.Normalized();
    if (Same(axis, Vector3::Zero())) return {};
    // Halves the angle and converts it to radians in one step: 90 degrees becomes 45, giving a
    // sine and a cosine of 0.7071.
    const double half = angle * (M_PI / 360);
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    // `right` vanishes when `up` is parallel to `forward` or either is zero. The shortest turn
    // then serves, without regard to `up`; for a zero `forward` it comes out as the identity.
    if (Same(right, Vector3::Zero())) return FromTo(Vector3::Forward(), forward);
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Vector3::Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, leaving no axis, so
    // any perpendicular one serves for the half turn.
    if (cosine < -kParallel) return AngleAxis(180, AnyPerpendicular(from));
    const Vector3 axis = Vector3::Cross(from, to);
    // Adding 1 to the cosine halves the angle without trigonometry. At 90 degrees the axis has
    // length 1 and w is 1, which normalise to 0.7071 each.
    return Quaternion(axis.x, axis.y, axis.z, 1 + cosine).Normalized();
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each candidate is the answer times one of its own components; the largest is the most exact.
    const Vector3 skew(up.z - forward.y, forward.x - right.z, right.y - up.x);
    const float xy = up.x + right.y;
    const float xz = forward.x + right.z;
    const float yz = forward.y + up.z;
    const float trace = right.x + up.y + forward.z;
    // This is the answer times 4w: the identity has trace 3 and gives (0, 0, 0, 4).
    if (trace > 0) return Quaternion(skew.x, skew.y, skew.z, 1 + trace).Normalized();
    // With w small, the largest diagonal entry points to the largest of x, y and z. A half turn
    // about x has trace -1 and gives 1 + 2 + 1 = 4 in x and 0 elsewhere.
    if (right.x >= up.y && right.x >= forward.z) {
        return Quaternion(1 + 2 * right.x - trace, xy, xz, skew.x).Normalized();
    }
    if (up.y >= forward.z) return Quaternion(xy, 1 + 2 * up.y - trace, yz, skew.y).Normalized();
    return Quaternion(xz, yz, 1 + 2 * forward.z - trace, skew.z).Normalized();
}

Vector3 Quaternion::ToEuler() const {
    constexpr double kGimbalLock = 1e-6;
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    const double sinYaw = 2 * (qw * qy + qx * qz);
    const double cosYaw = qw * qw - qx * qx - qy * qy + qz * qz;
    // Never negative, so pitch stays within 90 degrees of level; looking the other way is left to
    // yaw and roll.
    const double cosPitch = std::hypot(sinYaw, cosYaw);
    const float pitch = ToPositiveDegrees(std::atan2(sinPitch, cosPitch));
    // With pitch at 90 degrees up or down, yaw and roll turn about the same line and cannot be
    // told apart. Yaw takes the whole turn and roll is 0.
    if (cosPitch < kGimbalLock) {
        return {pitch, ToPositiveDegrees(2 * std::atan2(qy, qw)), 0};
    }
    const double roll = std::atan2(2 * (qw * qz + qx * qy), qw * qw - qx * qx + qy * qy - qz * qz);
    return {pitch, ToPositiveDegrees(std::atan2(sinYaw, cosYaw)), ToPositiveDegrees(roll)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Refuses zero, subnormal, infinite and NaN lengths alike.
    if (!std::isnormal(length)) return {};
    return {x / length, y / length, z / length, w / length};
}

bool Quaternion::operator==(const Quaternion& b) const {
    // The dot product is the cosine of half the angle between unit quaternions, so turns within
    // about 0.16 degrees are equal. The exact test comes first for identical values that are too
    // short to pass the second.
    return Same(*this, b) || std::abs(Dot(*this, b)) > kParallel;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // atan2 stays accurate for tiny angles, where acos would not. Dropping the sign of w picks the
    // short way, so the result is at most 180.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` when the dot product is negative takes the short way round.
    return Mix(from, 1 - t, to, t * Sign(Dot(from, to)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = Dot(from, to);
    const float side = Sign(cosine);
    // Almost no angle is left, so both sines below would be close to zero; plain shares are
    // accurate enough here.
    if (cosine * side > kParallel) return Mix(from, 1 - t, to, t * side);
    const float angle = std::acos(cosine * side);
    // The usual division by sin(angle) is left to Mix. Halfway to a 90 degree turn, the angle is
    // 45 and both shares are sin(22.5), which gives a 45 degree turn.
    return Mix(from, std::sin((1 - t) * angle), to, std::sin(t * angle) * side);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // Equal rotations return here even for a negative maxAngle, so the division never sees zero.
    // With 90 degrees to go and a limit of 30, t is 1/3; a negative limit turns away from `to`.
    return angle <= std::max(maxAngle, 0.0f) ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

}  // namespace engine
