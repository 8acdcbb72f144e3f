/*
 * Scalar helpers for rounding, wrapping and easing. The angle functions rest on DeltaAngle, which
 * in turn rests on Repeat, so the wrapping rule there decides the results of them all. The
 * stepping functions pass their work to the motion functions that the vectors use too.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/math/Motion.h"

namespace engine {

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // Near zero a relative tolerance shrinks to nothing, and the strict comparison would then
    // reject even 0 against 0.
    constexpr float kFloor = 8 * std::numeric_limits<float>::min();
    return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kFloor);
}

float Round(float value) {
    // This follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return SaturateCast<int>(Round(value));
}
int FloorToInt(float value) {
    return SaturateCast<int>(std::floor(value));
}
int CeilToInt(float value) {
    return SaturateCast<int>(std::ceil(value));
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    float wrapped = std::fmod(value, length);
    if (wrapped < 0) wrapped += length;
    // Adding `length` to a tiny negative remainder can round up to `length` itself, which must
    // become 0; the test for 0 also turns -0 into 0.
    return wrapped >= length || wrapped == 0 ? 0 : wrapped;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length > 0 ? length - std::abs(Repeat(value, 2 * length) - length) : 0;
}

float MoveTowards(float current, float target, float maxDelta) {
    return motion::MoveTowards(current, target, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return motion::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // The result lies in (-180, 180]: from 10 to 350 the wrapped 340 becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // The target is moved to the turn nearest `current`, so the spring never goes the long way
    // round.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

}  // namespace engine
