#pragma once

#include "core/fight/ActionX.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// An item flying to its collector, faster and faster; it may swing past during `floatTime`.
/// Once arrived it lets go of its transform, so it moves its object only once.
class PickUpMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<PickUpMotion>& type);

    using BaseMotion::BaseMotion;

    void MoveTo(engine::Transform* target, float speed, float acclerate,
                XGame::ActionX<> arriveFun);
    void Update(float deltaTime, float time) override;
    void Stop() override;

    /// Seconds from the start during which it does not snap to the target.
    float floatTime = 1;

private:
    void Arrive();

    engine::Ref<engine::Transform> m_Target;
    XGame::ActionX<> m_ArriveFun;
    float m_CurSpeed = 10;
    float m_Acceleration = 5;
    float m_StartTime = 0;
};

}  // namespace xgame::fight
