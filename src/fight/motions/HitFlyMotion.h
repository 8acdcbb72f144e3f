#pragma once

#include "core/fight/ActionX.h"
#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// Thrown away on an arc, then sliding to a halt on the height it started from.
class HitFlyMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<HitFlyMotion>& type);

    using BaseMotion::BaseMotion;

    /// `angle` in degrees above the ground; `actio` is called when it comes to rest.
    void BeatThrow(engine::Vector3 dirc, float speedc, float angle, float grav,
                   XGame::ActionX<> actio);
    void BeatThrow(float dirx, float diry, float dirz, float speedc, float angle, float grav,
                   XGame::ActionX<> actio);

    void Update(float deltaTime, float time) override;
    void Stop() override;

private:
    engine::Vector3 m_Direction;
    float m_SpeedX = 0;
    float m_SpeedY = 0;
    float m_Gravity = 9.8f;
    /// The share of the sliding speed kept each frame.
    float m_Friction = 0.8f;
    float m_OriY = 0;
    /// Landed.
    bool m_Bhit = false;
    XGame::ActionX<> m_MoveFinish;
};

}  // namespace xgame::fight
