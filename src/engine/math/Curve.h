#pragma once

#include <vector>

namespace engine {

/// A point of a curve, with the slopes on either side. An infinite slope makes a step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic Hermite curve through keys; it holds its value beyond its ends and is 0 when empty.
class Curve {
public:
    Curve() = default;
    explicit Curve(const std::vector<CurveKey>& keys) { SetKeys(keys); }

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<CurveKey>& GetKeys() const { return m_Keys; }
    void SetKeys(const std::vector<CurveKey>& keys);
    /// Returns the key's index, or -1 if its time is taken or not finite.
    int AddKey(const CurveKey& key);

    bool IsEmpty() const { return m_Keys.empty(); }
    float GetEndTime() const { return IsEmpty() ? 0 : m_Keys.back().time; }
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> m_Keys;
};

}  // namespace engine
