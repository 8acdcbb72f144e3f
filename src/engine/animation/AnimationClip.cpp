/*
 * Holds a clip's keyed curves and timed events, and samples the curves. AddCurve and AddEvent
 * validate their input before storing it, keep the totals within limits and stretch the clip's
 * length to cover what was added. Sampling finds the pair of keys around a time with Locate, then
 * reads and interpolates their components through Reader. That path does no checks on the key data
 * itself and relies on Check having established the layout and the strict time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

/// The key at or before `time` and how far `time` lies towards the next, in [0, 1].
struct Span {
    std::size_t key = 0;
    float along = 0;
    float duration = 0;
};

// Needs at least one key. Times before the first key, and NaN, give the first key; times from the
// last key on give the last. With keys at 0, 1 and 3, time 2 gives key 1, along 0.5 and duration
// 2.
Span Locate(const std::vector<float>& times, float time) {
    if (!(time > times.front())) return {};
    if (time >= times.back()) return {times.size() - 1};
    // The first key later than the time. The two tests above ensure that it exists and is not the
    // first, so both key and key + 1 are valid.
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    const auto key = static_cast<std::size_t>(next - times.begin()) - 1;
    const float duration = times[key + 1] - times[key];
    return {key, duration > 0 ? (time - times[key]) / duration : 0, duration};
}

/// Component `c` of key `key`'s value, or of its tangents for a cubic curve.
struct Reader {
    const NodeCurve& curve;
    int width = curve.GetWidth();
    // A cubic key stores its in tangents, then its values, then its out tangents. At width 3 that
    // is 9 floats per key, and component 1 of key 2's value sits at 2 * 9 + 3 + 1 = 22.
    int stride = curve.interpolation == KeyInterpolation::Cubic ? width * 3 : width;
    int offset = curve.interpolation == KeyInterpolation::Cubic ? width : 0;

    float Value(std::size_t key, int c) const { return At(key, offset + c); }
    float In(std::size_t key, int c) const { return At(key, c); }
    float Out(std::size_t key, int c) const { return At(key, width * 2 + c); }

    float At(std::size_t key, int index) const {
        return curve
            .values[key * static_cast<std::size_t>(stride) + static_cast<std::size_t>(index)];
    }

    /// Component `c` at `at`, with no treatment of rotations beyond the cubic's.
    float Evaluate(const Span& at, int c) const {
        // Leaving here at along 0 also keeps the reads of key + 1 in range, because Locate reports
        // the last key with along 0.
        if (at.along == 0 || curve.interpolation == KeyInterpolation::Step) return Value(at.key, c);
        const float t = at.along;
        const float from = Value(at.key, c);
        const float to = Value(at.key + 1, c);
        if (curve.interpolation == KeyInterpolation::Linear) return LerpUnclamped(from, to, t);
        const float t2 = t * t;
        const float t3 = t2 * t;
        // Cubic Hermite interpolation. Tangents are slopes per second, so they are scaled by the
        // span's duration. Halfway along, both values weigh 0.5, and the out and in tangents weigh
        // 0.125 and -0.125.
        return (2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * at.duration * Out(at.key, c) +
               (-2 * t3 + 3 * t2) * to + (t3 - t2) * at.duration * In(at.key + 1, c);
    }
};

const char* Describe(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Translation: return "translation";
        case AnimatedProperty::Rotation: return "rotation";
        case AnimatedProperty::Scale: return "scale";
    }
    return "?";
}

// Throws on the first broken rule, with the curve's property and path in the message.
void Check(const NodeCurve& curve) {
    const auto fail = [&](std::string_view why) {
        throw std::invalid_argument(
            Format("the {0} curve of '{1}' {2}", Describe(curve.property), curve.path, why));
    };
    if (curve.times.empty()) fail("has no keys");
    if (curve.times.size() > AnimationClip::kMaxKeys) fail("has too many keys");
    const std::size_t stride = static_cast<std::size_t>(curve.GetWidth()) *
                               (curve.interpolation == KeyInterpolation::Cubic ? 3 : 1);
    // Three keys of width 4 need 12 values, or 36 when cubic. Reader indexes without bounds checks
    // and depends on this.
    if (curve.values.size() != curve.times.size() * stride) {
        fail(Format("has {0} values for {1} keys", curve.values.size(), curve.times.size()));
    }
    for (std::size_t i = 0; i < curve.times.size(); ++i) {
        const float time = curve.times[i];
        if (!std::isfinite(time) || time < 0) fail("has a key at a time that is not a time");
        // Equal times are refused as well, so neighbouring keys have a positive duration between
        // them.
        if (i > 0 && !(time > curve.times[i - 1])) fail("has keys out of order");
    }
    if (!std::ranges::all_of(curve.values, [](float v) { return std::isfinite(v); })) {
        fail("has a value that is not finite");
    }
}

}  // namespace

Vector3 NodeCurve::EvaluateVector(float time) const {
    // A curve with no keys or the wrong width yields a neutral value: one for scale, zero
    // otherwise.
    if (times.empty() || GetWidth() != 3)
        return property == AnimatedProperty::Scale ? Vector3::One() : Vector3();
    const Reader reader{*this};
    const Span at = Locate(times, time);
    return {reader.Evaluate(at, 0), reader.Evaluate(at, 1), reader.Evaluate(at, 2)};
}

Quaternion NodeCurve::EvaluateRotation(float time) const {
    if (times.empty() || GetWidth() != 4) return {};
    const Reader reader{*this};
    const Span at = Locate(times, time);
    const auto key = [&](std::size_t k) {
        return Quaternion(reader.Value(k, 0), reader.Value(k, 1), reader.Value(k, 2),
                          reader.Value(k, 3));
    };
    // As in Reader, this exit keeps key + 1 from running past the last key.
    if (at.along == 0 || interpolation == KeyInterpolation::Step) return key(at.key).Normalized();
    // Linear rotation keys are blended along the arc between them, not component by component as
    // vectors are.
    if (interpolation == KeyInterpolation::Linear) {
        return Quaternion::SlerpUnclamped(key(at.key).Normalized(), key(at.key + 1).Normalized(),
                                          at.along)
            .Normalized();
    }
    // Interpolating the four components separately does not keep unit length, so the result is
    // normalized.
    return Quaternion(reader.Evaluate(at, 0), reader.Evaluate(at, 1), reader.Evaluate(at, 2),
                      reader.Evaluate(at, 3))
        .Normalized();
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Constructor<>()
        .Property<&AnimationClip::GetLength, &AnimationClip::SetLength>("length")
        .Property<&AnimationClip::GetWrapMode, &AnimationClip::SetWrapMode>("wrapMode")
        .Property<&AnimationClip::IsLooping>("isLooping")
        .Property<&AnimationClip::IsEmpty>("empty")
        .Method<&AnimationClip::AddEventFromScript>("AddEvent(time, functionName, text)",
                                                    std::string())
        .Method<&AnimationClip::ClearEvents>("ClearEvents");
}

void AnimationClip::SetLength(float length) {
    // Can only lengthen: on a clip of 2 seconds, setting 1 changes nothing. Non-finite, zero and
    // negative lengths are ignored.
    if (std::isfinite(length) && length > 0) m_Length = std::max(m_Length, length);
}

void AnimationClip::Lengthen(float end) {
    m_Length = std::max(m_Length, end);
}

// A curve for the same path and property replaces the held one. The checks come before any change,
// so a refused curve leaves the clip as it was.
void AnimationClip::AddCurve(NodeCurve curve) {
    Check(curve);
    const auto same = std::ranges::find_if(m_Curves, [&](const NodeCurve& held) {
        return held.path == curve.path && held.property == curve.property;
    });
    // The keys of a curve about to be replaced do not count: with 500 held and 200 of them in the
    // old curve, 300 are kept.
    const std::size_t kept = m_KeyCount - (same == m_Curves.end() ? 0 : same->times.size());
    if (kept + curve.times.size() > kMaxKeys) {
        throw std::invalid_argument("a clip holds at most a million keys");
    }
    if (same == m_Curves.end() && m_Curves.size() >= kMaxCurves) {
        throw std::invalid_argument(Format("a clip holds at most {0} curves", kMaxCurves));
    }
    m_KeyCount = kept + curve.times.size();
    // Must read the curve before it is moved below. Replacing a curve with a shorter one does not
    // shorten the clip.
    Lengthen(curve.GetEndTime());
    if (same != m_Curves.end()) {
        *same = std::move(curve);
    } else {
        m_Curves.push_back(std::move(curve));
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time) || event.time < 0) {
        throw std::invalid_argument("an animation event needs a time of 0 or more");
    }
    if (event.functionName.empty()) throw std::invalid_argument("an animation event needs a name");
    if (m_Events.size() >= kMaxEvents) {
        throw std::invalid_argument(Format("a clip holds at most {0} events", kMaxEvents));
    }
    // An event past the present end extends the clip to reach it.
    Lengthen(event.time);
    // Keeps the events sorted by time, with a new event placed after those at the same time, so
    // equal times stay in the order they were added.
    const auto after = std::ranges::upper_bound(m_Events, event.time, {}, &AnimationEvent::time);
    m_Events.insert(after, std::move(event));
}

void AnimationClip::AddEventFromScript(float time, std::string functionName, std::string text) {
    AddEvent({time, std::move(functionName), std::move(text)});
}

}  // namespace engine
