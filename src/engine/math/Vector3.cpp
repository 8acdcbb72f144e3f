/*
 * Defines the Vector3 operations that need the maths library, the shared motion functions or a
 * projection. SignedAngle combines Angle with a cross product, and ProjectOnPlane is what remains
 * after Project.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Motion.h"

namespace engine {

float Vector3::Length() const {
    return std::sqrt(LengthSquared());
}

Vector3 Vector3::Normalized() const {
    return motion::Normalized(*this);
}

bool Vector3::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return motion::Angle(from, to);
}

Vector3 Vector3::ClampLength(Vector3 value, float maxLength) {
    return motion::ClampLength(value, maxLength);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return motion::MoveTowards(current, target, maxDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return motion::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only decides the sign, so its length does not matter. From right to up about
    // forward, the cross product is (0, 0, 1), its dot with the axis is 1 and the angle is +90. An
    // axis at right angles to that product gives 0, which counts as positive.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 value, Vector3 onto) {
    const float square = onto.LengthSquared();
    // Dividing by the squared length means `onto` need not be normalised: (3, 4, 0) onto (2, 0, 0)
    // is scaled by 6 / 4 and gives (3, 0, 0). The test keeps a zero `onto` from dividing by zero.
    return square > 0 ? onto * (Dot(value, onto) / square) : Zero();
}

Vector3 Vector3::ProjectOnPlane(Vector3 value, Vector3 normal) {
    // The normal may have any length but zero to have an effect; a zero normal leaves `value`
    // unchanged.
    return value - Project(value, normal);
}

}  // namespace engine
