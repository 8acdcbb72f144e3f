/*
 * Pushes a transform along `dir` until a set time on the fight clock. Each `BeatBack` goes through
 * `Start`, which ends the previous push and records the new one. `Update` then takes its speed
 * from the curve if one is held, and otherwise from `speedX` and `accerateX`.
 */
#include "fight/motions/BeatBackMotion.h"

#include "core/fight/FtTime.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::fight {

using XGame::Fight::Util::FtTime;

void BeatBackMotion::Describe(engine::TypeBuilder<BeatBackMotion>& type) {
    using WithCurve =
        void (BeatBackMotion::*)(engine::Vector3, const engine::Curve&, float, float, int);
    using Accelerated = void (BeatBackMotion::*)(engine::Vector3, float, float, float);
    using ByNumbers = void (BeatBackMotion::*)(float, float, float, float, float, float);
    type.Constructor<engine::Transform*>("transform")
        .Method<&BeatBackMotion::Update>("Update(deltaTime, time)")
        .Method<static_cast<WithCurve>(&BeatBackMotion::BeatBack)>(
            "BeatBack(dirc, speedCurve, delayTimec, speedc, canRecover)")
        .Method<static_cast<Accelerated>(&BeatBackMotion::BeatBack)>(
            "BeatBack(dirc, delayTimec, speedc, acceraeX)")
        .Method<static_cast<ByNumbers>(&BeatBackMotion::BeatBack)>(
            "BeatBack(dirx, diry, dirz, delayTimec, speedc, acceraeX)")
        .Method<&BeatBackMotion::Stop>("Stop")
        .Field<&BeatBackMotion::dir>("dir")
        .Field<&BeatBackMotion::delayTime>("delayTime")
        .Field<&BeatBackMotion::speedX>("speedX")
        .Field<&BeatBackMotion::accerateX>("accerateX");
}

void BeatBackMotion::Start(engine::Vector3 dirc, float delayTimec, float speedc) {
    // Drops a curve left by an earlier push; otherwise an accelerated push would still follow it.
    Stop();
    dir = dirc;
    speedX = speedc;
    m_StartTime = FtTime::s_Time;
    // Both times come from `FtTime::s_Time`, so the `time` given to `Update` must be on the same
    // clock. A start at 10 with a `delayTimec` of 0.2 ends at 10.2.
    delayTime = FtTime::s_Time + delayTimec;
    mEnable = true;
}

void BeatBackMotion::BeatBack(engine::Vector3 dirc, const engine::Curve& speedCurve,
                              float delayTimec, float speedc, int) {
    Start(dirc, delayTimec, speedc);
    // Set after `Start`, whose `Stop` would clear it.
    m_BackSpeedCurve = speedCurve;
}

void BeatBackMotion::BeatBack(engine::Vector3 dirc, float delayTimec, float speedc,
                              float acceraeX) {
    Start(dirc, delayTimec, speedc);
    accerateX = acceraeX;
}

void BeatBackMotion::BeatBack(float dirx, float diry, float dirz, float delayTimec, float speedc,
                              float acceraeX) {
    BeatBack(engine::Vector3(dirx, diry, dirz), delayTimec, speedc, acceraeX);
    m_Direction = dir;
}

void BeatBackMotion::Update(float deltaTime, float time) {
    engine::Transform* moved = Moved();
    if (!moved) return Stop();
    float speed = 0;
    if (m_BackSpeedCurve) {
        speed = m_BackSpeedCurve->Evaluate(time - m_StartTime) * speedX;
    } else {
        // The speed changes before the move. With a `speedX` of 6, an `accerateX` of -20 and a
        // step of 0.05, it drops to 5 and the step covers 0.25 times `dir`.
        speedX += accerateX * deltaTime;
        speed = speedX;
    }
    moved->SetPosition(moved->GetPosition() + dir * (deltaTime * speed));
    // Checked after the move, so the step that reaches the end time is still applied in full.
    if (time >= delayTime) Stop();
}

void BeatBackMotion::Stop() {
    BaseMotion::Stop();
    m_BackSpeedCurve.reset();
}

}  // namespace xgame::fight
