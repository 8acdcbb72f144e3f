/*
 * Flies an object towards a target that may itself be moving, aiming afresh each frame. MoveTo
 * sets up the flight, Update accelerates and steps it, and Arrive calls the callback and cleans
 * up.
 */
#include "fight/motions/PickUpMotion.h"

#include "core/fight/FtTime.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::fight {

using engine::Vector3;

void PickUpMotion::Describe(engine::TypeBuilder<PickUpMotion>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&PickUpMotion::MoveTo>("MoveTo(target, speed, acclerate, arriveFun)")
        .Method<&PickUpMotion::Update>("Update(deltaTime, time)")
        .Method<&PickUpMotion::Stop>("Stop")
        .Field<&PickUpMotion::floatTime>("floatTime");
}

void PickUpMotion::MoveTo(engine::Transform* target, float speed, float acclerate,
                          XGame::ActionX<> arriveFun) {
    m_Target = target;
    m_CurSpeed = speed;
    m_Acceleration = acclerate;
    m_ArriveFun = std::move(arriveFun);
    // Update compares its time argument with this, so both must come from the same clock.
    m_StartTime = XGame::Fight::Util::FtTime::s_Time;
    mEnable = true;
}

void PickUpMotion::Update(float deltaTime, float time) {
    engine::Transform* moved = Moved();
    // A missing object or target counts as an arrival, so the callback still runs.
    if (!moved || !m_Target) return Arrive();
    m_CurSpeed += m_Acceleration * deltaTime;
    const Vector3 position = moved->GetPosition();
    const Vector3 target = m_Target->GetPosition();
    const float stepLength = m_CurSpeed * deltaTime;
    const Vector3 next = position + (target - position).Normalized() * stepLength;
    // At speed 10.1, a 0.02 second frame steps 0.202. With the target 0.1 away, the object flies
    // 0.102 past it during floatTime and turns back next frame; afterwards it snaps.
    if (time - m_StartTime < floatTime || stepLength <= Vector3::Distance(position, target)) {
        moved->SetPosition(next);
        return;
    }
    moved->SetPosition(target);
    Arrive();
}

void PickUpMotion::Arrive() {
    m_ArriveFun();
    Clean();
}

void PickUpMotion::Stop() {
    mEnable = false;
    m_Target = nullptr;
    // Dropped without being called.
    m_ArriveFun.Clear();
}

}  // namespace xgame::fight
