/*
 * Moves an object to a destination frame by frame and calls back on arrival. A throw records the
 * start, the speeds and the callback, picks one of two logic types and enables the motion; Update
 * then hands each frame to the step for that type. Both steps share the horizontal speed, its
 * acceleration and the destination, so a new throw overwrites the one in progress. Arrival
 * disables the motion and calls the callback, whereas Stop drops the callback.
 */
#include "fight/motions/DropMotion.h"

#include <algorithm>

#include "core/fight/BezierUtil.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::fight {

using engine::Vector3;

void DropMotion::Describe(engine::TypeBuilder<DropMotion>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&DropMotion::Throw>("Throw(x, y, z, speed, hAc, upSped, upAc, onDone)")
        .Method<&DropMotion::ThrowBezier>(
            "ThrowBezier(higPos, endPos, totalTme, speed, hAcc, onDone)")
        .Method<&DropMotion::Update>("Update(deltaTime, time)")
        .Method<&DropMotion::Stop>("Stop");
}

void DropMotion::Throw(float x, float y, float z, float speed, float hAc, float upSped, float upAc,
                       XGame::ActionX<> onDone) {
    const Vector3 position = Required().GetPosition();
    m_DestinationP = {x, y, z};
    // The height is kept apart from the ground position, since the two finish independently in
    // StepBallistic.
    m_Dy = position.y;
    // Flattened after normalising, so a steep throw moves slower on the ground.
    m_Direction = (m_DestinationP - position).Normalized();
    // From (0, 0, 0) to (3, 4, 0) the direction becomes (0.6, 0, 0), so a speed of 10 covers 6
    // units a second on the ground.
    m_Direction.y = 0;
    m_HSpeed = speed;
    m_HAcceleration = hAc;
    m_VSpeed = upSped;
    m_VAcceleration = upAc;
    m_LuaOnDone = std::move(onDone);
    m_LogicType = kBallistic;
    mEnable = true;
}

void DropMotion::ThrowBezier(Vector3 higPos, Vector3 endPos, float totalTme, float speed,
                             float hAcc, XGame::ActionX<> onDone) {
    // The curve starts where the object stands at this moment and is not adjusted if something
    // else moves it later.
    m_Corners = {Required().GetPosition(), higPos, endPos};
    m_TotalTime = totalTme;
    m_RunTime = 0;
    m_HSpeed = speed;
    m_HAcceleration = hAcc;
    m_DestinationP = endPos;
    m_LogicType = kAlongCurve;
    mEnable = true;
    m_LuaOnDone = std::move(onDone);
}

void DropMotion::Update(float deltaTime, float) {
    engine::Transform* moved = Moved();
    // The qualified call bypasses this class's Stop, so the callback is left in place.
    if (!moved) return BaseMotion::Stop();
    if (m_LogicType == kBallistic) StepBallistic(*moved, deltaTime);
    if (m_LogicType == kAlongCurve) StepAlongCurve(*moved, deltaTime);
}

void DropMotion::StepBallistic(engine::Transform& moved, float dt) {
    m_HSpeed += m_HAcceleration * dt;
    m_VAcceleration -= m_Gravity * dt;
    m_VSpeed += m_VAcceleration * dt;
    m_Dy += m_VSpeed * dt;

    const Vector3 position = moved.GetPosition();
    const Vector3 flat(position.x, 0, position.z);
    const Vector3 flatDestination(m_DestinationP.x, 0, m_DestinationP.z);
    const Vector3 step = m_Direction * (m_HSpeed * dt);
    // A step that would reach or pass the destination is cut to end exactly on it, so the object
    // cannot overshoot on the ground plane.
    const bool isReached = step.Length() >= Vector3::Distance(flat, flatDestination);
    const Vector3 target = isReached ? flatDestination : flat + step;
    moved.LookAt(target);
    const bool hasLanded = m_Dy <= m_DestinationP.y;
    if (hasLanded) {
        m_Dy = m_DestinationP.y;
        moved.SetLocalRotation(engine::Quaternion::Identity());
    }
    moved.SetPosition({target.x, m_Dy, target.z});
    // Both conditions must hold. An object that lands early slides on at the destination's height,
    // and one that gets there early waits above it until it has come down.
    if (isReached && hasLanded) {
        mEnable = false;
        m_LuaOnDone();
    }
}

void DropMotion::StepAlongCurve(engine::Transform& moved, float dt) {
    m_HSpeed += m_HAcceleration * dt;
    // Curve time runs at a tenth of the speed: with speed 5, no acceleration and a total time of
    // 2, it gains 0.5 a second and the flight lasts 4 seconds.
    m_RunTime += m_HSpeed * dt * 0.1f;
    const Vector3 point = XGame::Fight::Util::BezierUtil::Bezier(m_RunTime, m_TotalTime, m_Corners);
    if (m_TotalTime <= m_RunTime) {
        mEnable = false;
        moved.SetPosition(m_DestinationP);
        m_LuaOnDone();
    }
    if (mEnable) {
        moved.LookAt(point);
    } else {
        moved.SetLocalRotation(engine::Quaternion::Identity());
    }
    moved.SetPosition(point);
}

void DropMotion::Stop() {
    mEnable = false;
    // Cleared without being called, so a throw that is cut short reports nothing.
    m_LuaOnDone.Clear();
    if (engine::Transform* moved = Moved()) moved->SetLocalPosition(m_DestinationP);
}

}  // namespace xgame::fight
