#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "fight/motions/BaseMotion.h"

namespace xgame::fight {

/// A knock-back along a direction, at a speed that a curve gives or that accelerates.
class BeatBackMotion : public BaseMotion {
public:
    static void Describe(engine::TypeBuilder<BeatBackMotion>& type);

    using BaseMotion::BaseMotion;

    /// The speed is `speedCurve` at the time since the start, times `speedc`.
    void BeatBack(engine::Vector3 dirc, const engine::Curve& speedCurve, float delayTimec,
                  float speedc, int canRecover);
    void BeatBack(engine::Vector3 dirc, float delayTimec, float speedc, float acceraeX);
    void BeatBack(float dirx, float diry, float dirz, float delayTimec, float speedc,
                  float acceraeX);

    void Update(float deltaTime, float time) override;
    void Stop() override;

    /// Not normalised: its length scales the speed.
    engine::Vector3 dir;
    /// When it ends, on the fight clock.
    float delayTime = 0;
    float speedX = 0;
    float accerateX = 0;

private:
    void Start(engine::Vector3 dirc, float delayTimec, float speedc);

    float m_StartTime = 0;
    std::optional<engine::Curve> m_BackSpeedCurve;
    engine::Vector3 m_Direction;
};

}  // namespace xgame::fight
