/*
 * Sets the global fog from stored targets on entering and from the values saved on waking when
 * leaving. Execute changes the colour at once and writes the distance goals, which a single
 * routine follows frame by frame until it calls Dead.
 */
#include "scene/triggers/FogTrigger.h"

#include "engine/render/Fog.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Routine.h"
#include "scene/triggers/Fade.h"

namespace xgame {

using engine::Fog;

void FogTrigger::Describe(engine::TypeBuilder<FogTrigger>& type) {
    type.Stored<&FogTrigger::m_TargetStartDistance>("targetStartDistance")
        .Stored<&FogTrigger::m_TargetEndDistance>("targetEndDistance")
        .Stored<&FogTrigger::m_TargetColor>("targetColor")
        .Stored<&FogTrigger::m_FadeSpeed>("fadeSpeed");
}

void FogTrigger::OnWake() {
    // Leaving restores the fog as it was at this moment, not as it was just before entering.
    m_FogStartDis = Fog::s_StartDistance;
    m_FogEndDis = Fog::s_EndDistance;
    m_OldColor = Fog::s_Color;
}

void FogTrigger::Execute(TriggerMode mode, engine::Collider& other) {
    Trigger::Execute(mode, other);
    const bool entering = mode == TriggerMode::Enter;
    // The running routine reads these goals every frame, so leaving in the middle of a fade turns
    // it round without a second routine.
    m_CountStarDis = entering ? m_TargetStartDistance : m_FogStartDis;
    m_CountEndDis = entering ? m_TargetEndDistance : m_FogEndDis;
    Fog::s_Color = entering ? m_TargetColor : m_OldColor;
    if (m_Fade.IsDone()) m_Fade = StartRoutine(Fade());
}

engine::Routine FogTrigger::Fade() {
    // The first step falls in the frame of the use.
    for (;; co_await engine::NextFrame()) {
        Fog::s_StartDistance = FadeStep(Fog::s_StartDistance, m_CountStarDis, m_FadeSpeed);
        Fog::s_EndDistance = FadeStep(Fog::s_EndDistance, m_CountEndDis, m_FadeSpeed);
        // Both distances must arrive, since either may reach its goal first.
        if (Fog::s_StartDistance == m_CountStarDis && Fog::s_EndDistance == m_CountEndDis) break;
    }
    Dead();
}

}  // namespace xgame
