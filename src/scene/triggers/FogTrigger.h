#pragma once

#include "engine/math/Color.h"
#include "engine/world/Routine.h"
#include "scene/triggers/Trigger.h"

namespace xgame {

/// Switches the scene's fog colour at once and fades its distances: to its targets on entering,
/// back to the fog it found on leaving.
class FogTrigger : public Trigger {
public:
    static void Describe(engine::TypeBuilder<FogTrigger>& type);

protected:
    void OnWake() override;
    void Execute(TriggerMode mode, engine::Collider& other) override;

private:
    engine::Routine Fade();

    float m_TargetStartDistance = 0;
    float m_TargetEndDistance = 0;
    engine::Color m_TargetColor = engine::Color::White();
    float m_FogStartDis = 0;
    float m_FogEndDis = 0;
    engine::Color m_OldColor;
    float m_FadeSpeed = 10;
    /// Runs while the distances fade.
    engine::Routine m_Fade;
    float m_CountStarDis = 0;
    float m_CountEndDis = 0;
};

}  // namespace xgame
