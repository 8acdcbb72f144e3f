/*
 * Stores a fade's ends and timing, and derives the colour from the clock whenever asked.
 */
#include "engine/canvas/graphics/ColorFade.h"

#include "engine/world/Time.h"

namespace engine {

void ColorFade::Start(Color target, float seconds) {
    // Must come first, as the current colour depends on the fields replaced below.
    m_From = GetColor();
    m_Target = target;
    m_StartTime = Time::UnscaledNow();
    m_Seconds = seconds;
}

float ColorFade::GetProgress() const {
    return m_Seconds > 0 ? static_cast<float>(Time::UnscaledNow() - m_StartTime) / m_Seconds : 1;
}

}  // namespace engine
