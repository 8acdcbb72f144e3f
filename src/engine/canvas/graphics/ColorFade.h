#pragma once

#include "engine/math/Color.h"

namespace engine {

/// A colour on its way to another, by the unscaled clock. It starts white and at rest.
class ColorFade {
public:
    /// From wherever it is now.
    void Start(Color target, float seconds);

    Color GetColor() const { return Color::Lerp(m_From, m_Target, GetProgress()); }
    Color GetTarget() const { return m_Target; }
    bool IsRunning() const { return GetProgress() < 1; }

private:
    float GetProgress() const;

    Color m_From = Color::White();
    Color m_Target = Color::White();
    double m_StartTime = 0;
    float m_Seconds = 0;
};

}  // namespace engine
