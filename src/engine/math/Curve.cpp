/*
 * Builds curves and reads values between their keys. Keys stay sorted by time, with finite and
 * distinct times: AddKey enforces this and SetKeys goes through it. Evaluate's binary search and
 * Interpolate's division by the span both depend on it.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    // A step holds the earlier value up to the next key. Without this, infinity times zero would
    // give NaN at the start.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The tangent terms vanish at both ends, so the curve meets its keys. With flat tangents, t =
    // 0.5 gives 0.25 * 2 = 0.5, halfway.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With equal times the second key is refused, leaving a constant startValue.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

void Curve::SetKeys(const std::vector<CurveKey>& keys) {
    // Building aside lets `keys` be this curve's own list. Of keys with equal times, the first
    // wins.
    Curve sorted;
    for (const CurveKey& key : keys) sorted.AddKey(key);
    *this = std::move(sorted);
}

int Curve::AddKey(const CurveKey& key) {
    if (!std::isfinite(key.time)) return -1;
    auto place = std::ranges::lower_bound(m_Keys, key.time, {}, &CurveKey::time);
    if (place != m_Keys.end() && place->time == key.time) return -1;
    place = m_Keys.insert(place, key);
    return static_cast<int>(place - m_Keys.begin());
}

float Curve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    // The first key strictly after `time`, so a step already has its new value at its own key's
    // time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::time);
    if (next == m_Keys.begin()) return next->value;
    if (next == m_Keys.end()) return m_Keys.back().value;
    return Interpolate(next[-1], *next, time);
}

}  // namespace engine
