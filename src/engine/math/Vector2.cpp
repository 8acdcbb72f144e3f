/*
 * Defines the Vector2 operations that need the maths library or the motion functions shared with
 * the other vectors. Lengths build on LengthSquared from the header, and SignedAngle adds a
 * direction to the unsigned Angle.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Motion.h"

namespace engine {

float Vector2::Length() const {
    return std::sqrt(LengthSquared());
}

Vector2 Vector2::Normalized() const {
    return motion::Normalized(*this);
}

bool Vector2::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y);
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    // Each component is chosen by itself, so the result may equal neither input: (1, 5) and (3, 2)
    // give (1, 2).
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return motion::Angle(from, to);
}

Vector2 Vector2::ClampLength(Vector2 value, float maxLength) {
    return motion::ClampLength(value, maxLength);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return motion::MoveTowards(current, target, maxDelta);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return motion::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The cross product's sign tells the side: from (1, 0) to (0, 1) it is 1, so the angle is +90.
    // Sign gives 1 for zero, so opposite vectors may come out as +180.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

}  // namespace engine
