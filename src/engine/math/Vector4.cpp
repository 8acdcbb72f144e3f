/*
 * Defines the few Vector4 operations that need the maths library or the shared motion functions;
 * the rest is inline.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/Motion.h"

namespace engine {

float Vector4::Length() const {
    return std::sqrt(LengthSquared());
}

Vector4 Vector4::Normalized() const {
    return motion::Normalized(*this);
}

bool Vector4::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w);
}

}  // namespace engine
