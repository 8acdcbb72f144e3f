#pragma once

#include <memory>

#include "core/fight/ActionX.h"
#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

class CfgBlowyInfo;

/// A knock-up: rise, hover at the top, fall back to the height it started from.
class BeatFlyMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<BeatFlyMotion>& type);

    using BaseMotion::BaseMotion;

    /// Nothing while a knock-up that cannot be interrupted runs; `angle` in degrees.
    void BeatFly(float upSpeed, float upAccerate, float downSpeed, float downAccerate,
                 float stayTime, int canRecover, float angle);
    /// A knock-up from the configuration, moving along `dir` on the ground plane.
    void SetData(const std::shared_ptr<CfgBlowyInfo>& bInfo, engine::Vector3 dir,
                 XGame::ActionX<> onfinish, XGame::ActionX<> onFallDown);
    /// Ends the hover at the next step.
    void FallNow();

    void Update(float deltaTime, float time) override;
    /// Puts the object back at the height it started from.
    void Stop() override;

    float mStayTime = 0;
    float mCurrentHeight = 0;
    XGame::ActionX<> onFinish;
    XGame::ActionX<> onDownFun;

private:
    float m_DefaultHeight = 0;
    float m_UpSpeed = 0;
    float m_HorizontalSpeed = 0;
    engine::Vector3 m_HorizontalDirection = engine::Vector3::Left();
    float m_UpAcceleration = 0;
    float m_DownSpeed = 0;
    float m_DownAcceleration = 0;
    float m_LastSpeed = 0;
    float m_CurrentSpeed = 0;
    float m_TotalStayTime = 0;
    /// Rising.
    bool m_BDir = true;
    int m_CanBeRecover = 1;
};

}  // namespace xgame::fight
