#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    thread_local std::mt19937 s_Generator{std::random_device()()};
    return s_Generator;
}

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * kPi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // The top 24 bits of a draw, as a fraction: every float of [0, 1) that has a step of 2^-24,
    // equally likely, without the long-double arithmetic of the standard distribution.
    constexpr float kStep = 1.0f / (1 << 24);
    return static_cast<float>(Generator()() >> 8) * kStep;
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    using Draw = std::uniform_int_distribution<int>;
    return (min < max ? Draw(min, max - 1) : Draw(max + 1, min))(Generator());
}

Vector2 Random::InsideUnitCircle() {
    return OnUnitCircle() * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return Vector3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

}  // namespace engine
