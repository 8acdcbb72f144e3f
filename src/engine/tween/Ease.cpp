#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// Makes a back ease overshoot by a tenth. Each half of a two-sided one needs more for the same.
constexpr float kOvershoot = 1.70158f;
constexpr float kTwoSidedOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kTwoSidedElasticPeriod = kElasticPeriod * 1.5f;

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    return Exponential(t) * std::cos((t - 1) * 2 * kPi / period);
}

/// Four arcs, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float top, float reach) { return reach * reach - (x - top) * (x - top); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// Every ease is made from the "In" member of its family.
float EaseIn(Ease family, float t, bool twoSided) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return Exponential(t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return Elastic(t, twoSided ? kTwoSidedElasticPeriod : kElasticPeriod);
        case Ease::InBack: return Back(t, twoSided ? kTwoSidedOvershoot : kOvershoot);
        case Ease::InBounce: return Bounce(t);
        default: return t * t;
    }
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    enum Side { In, Out, InOut, SideCount };
    const int side = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % SideCount;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - side);
    if (side == In) return EaseIn(family, t, false);
    if (side == Out) return 1 - EaseIn(family, 1 - t, false);
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
