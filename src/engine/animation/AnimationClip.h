#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {

/// What a clip does past its end.
enum class WrapMode : std::uint8_t {
    Default,       ///< Whatever the player of the clip says; a clip alone plays once.
    Once,          ///< Stops at the end, and rests at the start.
    Loop,          ///< Starts again.
    PingPong,      ///< Plays backwards to the start, then forwards again.
    ClampForever,  ///< Holds the last pose.
};

/// What a curve of a clip moves on its node.
enum class AnimatedProperty : std::uint8_t { Translation, Rotation, Scale };

/// How a curve goes from one key to the next.
enum class KeyInterpolation : std::uint8_t {
    Step,    ///< Holds each key until the next.
    Linear,  ///< Straight; rotations take the short way round.
    Cubic,   ///< Hermite, with an in and an out tangent for each key.
};

/// The keys of one property of one node. A translation or scale key has three values and a
/// rotation key four (x, y, z, w). A cubic key has three times as many: its in-tangent, its value
/// and its out-tangent, each of them a whole value, in that order.
struct NodeCurve {
    std::string path;  ///< From the animated root, names joined by '/'; empty for the root.
    AnimatedProperty property = AnimatedProperty::Translation;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;  ///< Rising, finite, and never negative.
    std::vector<float> values;

    int GetWidth() const { return property == AnimatedProperty::Rotation ? 4 : 3; }
    float GetEndTime() const { return times.empty() ? 0 : times.back(); }

    /// Holds the first and last keys beyond the ends.
    Vector3 EvaluateVector(float time) const;
    /// Always of unit length.
    Quaternion EvaluateRotation(float time) const;
};

/// A call by name that a clip makes when its playing passes `time`: the method `functionName` on
/// the components of the animated node, with `text` when it takes one.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string text;

    bool operator==(const AnimationEvent&) const = default;
};

/// Keyed motion of a node and the nodes below it, found by their paths. It knows nothing of the
/// nodes: an animator binds the paths and samples the curves onto them.
class AnimationClip : public Asset {
public:
    /// Bounds what one clip may hold, so that hostile content cannot take the memory.
    static constexpr std::size_t kMaxKeys = 1 << 20;
    static constexpr std::size_t kMaxCurves = 1 << 14;
    static constexpr std::size_t kMaxEvents = 1 << 12;

    static void Describe(TypeBuilder<AnimationClip>& type);

    /// In seconds: the end of the last curve or event, unless set longer.
    float GetLength() const { return m_Length; }
    /// Ignores what is not finite and positive; never shorter than the keys.
    void SetLength(float length);

    WrapMode GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }
    bool IsLooping() const { return m_WrapMode == WrapMode::Loop; }

    /// Takes the curve, which must hold at least one key. Throws `std::invalid_argument`, and
    /// changes nothing, when its times or values do not fit what is said above or it would pass
    /// the bounds. A second curve for the same path and property replaces the first.
    void AddCurve(NodeCurve curve);
    std::span<const NodeCurve> GetCurves() const { return m_Curves; }

    /// Keeps the events in order of time, an event after those of the same time. Throws for a time
    /// that is not finite or is negative, or for an empty name.
    void AddEvent(AnimationEvent event);
    std::span<const AnimationEvent> GetEvents() const { return m_Events; }
    void ClearEvents() { m_Events.clear(); }

    /// Whether it moves nothing.
    bool IsEmpty() const { return m_Curves.empty(); }

private:
    void Lengthen(float end);
    void AddEventFromScript(float time, std::string functionName, std::string text);

    std::vector<NodeCurve> m_Curves;
    std::vector<AnimationEvent> m_Events;
    std::size_t m_KeyCount = 0;
    float m_Length = 0;
    WrapMode m_WrapMode = WrapMode::Default;
};

}  // namespace engine
