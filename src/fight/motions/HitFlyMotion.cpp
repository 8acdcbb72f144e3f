/*
 * Throws an object on an arc and then slides it to rest, in two phases told apart by m_Bhit.
 * BeatThrow splits the launch speed into a ground part and a vertical part and notes the starting
 * height. Update flies the arc until the object is back at that height, then brakes the ground
 * part until it is slow enough to halt and call back.
 */
#include "fight/motions/HitFlyMotion.h"

#include <cmath>

#include "core/nodes/MathTool.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::fight {
namespace {

/// The sliding speed below which it halts.
constexpr float kRestSpeed = 0.1f;

}  // namespace

void HitFlyMotion::Describe(engine::TypeBuilder<HitFlyMotion>& type) {
    using ByVector = void (HitFlyMotion::*)(engine::Vector3, float, float, float, XGame::ActionX<>);
    using ByNumbers =
        void (HitFlyMotion::*)(float, float, float, float, float, float, XGame::ActionX<>);
    type.Constructor<engine::Transform*>("transform")
        .Method<&HitFlyMotion::Update>("Update(deltaTime, time)")
        .Method<static_cast<ByVector>(&HitFlyMotion::BeatThrow)>(
            "BeatThrow(dirc, speedc, angle, grav, actio)")
        .Method<static_cast<ByNumbers>(&HitFlyMotion::BeatThrow)>(
            "BeatThrow(dirx, diry, dirz, speedc, angle, grav, actio)")
        .Method<&HitFlyMotion::Stop>("Stop");
}

void HitFlyMotion::BeatThrow(engine::Vector3 dirc, float speedc, float angle, float grav,
                             XGame::ActionX<> actio) {
    // Stop comes before the fields are filled, because it clears the callback and disables the
    // motion. A throw still in progress is dropped without its callback being called.
    Stop();
    const engine::Transform& moved = Required();
    m_MoveFinish = std::move(actio);
    // Used as given, without normalising: a vector of length 2 doubles the ground speed, and a y
    // component adds to the climb.
    m_Direction = dirc;
    const float radians = angle * MathTool::kPiDivide180;
    // At 30 degrees and speed 10 this gives about 8.66 along the ground and 5 upwards.
    m_SpeedX = std::cos(radians) * speedc;
    m_SpeedY = std::sin(radians) * speedc;
    m_Gravity = grav;
    m_OriY = moved.GetPosition().y;
    m_Bhit = false;
    mEnable = true;
}

void HitFlyMotion::BeatThrow(float dirx, float diry, float dirz, float speedc, float angle,
                             float grav, XGame::ActionX<> actio) {
    BeatThrow(engine::Vector3(dirx, diry, dirz), speedc, angle, grav, std::move(actio));
}

void HitFlyMotion::Update(float deltaTime, float) {
    engine::Transform* moved = Moved();
    if (!moved) return Stop();
    if (!m_Bhit) {
        engine::Vector3 next = moved->GetPosition() + m_Direction * (deltaTime * m_SpeedX);
        m_SpeedY -= m_Gravity * deltaTime;
        next.y += m_SpeedY * deltaTime;
        // The landing height is the starting height, whatever the terrain below; the slide begins
        // on the next frame.
        if (next.y <= m_OriY) {
            next.y = m_OriY;
            m_Bhit = true;
        }
        moved->SetPosition(next);
        return;
    }
    // Friction is taken once a frame, whatever the frame's length.
    m_SpeedX *= m_Friction;
    // A landing speed of 5 drops below the limit on the 18th sliding frame, at about 0.09.
    if (m_SpeedX < kRestSpeed) {
        // Zeroed so that the move after this block adds nothing.
        m_SpeedX = 0;
        m_MoveFinish.Take()();
        Stop();
    }
    moved->SetPosition(moved->GetPosition() + m_Direction * (deltaTime * m_SpeedX));
}

void HitFlyMotion::Stop() {
    m_Bhit = false;
    mEnable = false;
    m_MoveFinish.Clear();
}

}  // namespace xgame::fight
