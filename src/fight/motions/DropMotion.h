#pragma once

#include <vector>

#include "core/fight/ActionX.h"
#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// Loot thrown to a spot: on a ballistic path (`Throw`) or along a curve (`ThrowBezier`).
class DropMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<DropMotion>& type);

    using BaseMotion::BaseMotion;

    /// To (x, y, z) at `speed` on the ground plane, accelerating by `hAc`, rising at `upSped`
    /// with a vertical acceleration `upAc` that gravity wears down.
    void Throw(float x, float y, float z, float speed, float hAc, float upSped, float upAc,
               XGame::ActionX<> onDone);
    /// From here over `higPos` to `endPos`, `totalTme` being the curve's length in its own time.
    void ThrowBezier(engine::Vector3 higPos, engine::Vector3 endPos, float totalTme, float speed,
                     float hAcc, XGame::ActionX<> onDone);

    void Update(float deltaTime, float time) override;
    /// Puts the object on its destination.
    void Stop() override;

private:
    static constexpr int kBallistic = 1;
    static constexpr int kAlongCurve = 2;

    void StepBallistic(engine::Transform& moved, float dt);
    void StepAlongCurve(engine::Transform& moved, float dt);

    float m_Gravity = 9.8f;
    float m_HSpeed = 10;
    float m_HAcceleration = 2;
    float m_VSpeed = 0;
    float m_VAcceleration = 0;
    float m_TotalTime = 0;
    float m_RunTime = 0;
    engine::Vector3 m_Direction;
    engine::Vector3 m_DestinationP;
    float m_Dy = 0;
    XGame::ActionX<> m_LuaOnDone;
    int m_LogicType = kBallistic;
    std::vector<engine::Vector3> m_Corners;
};

}  // namespace xgame::fight
