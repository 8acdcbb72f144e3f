/*
 * Throws a transform up, holds it at the top and lets it fall to its starting height. `SetData`
 * reads the numbers from a config and calls `BeatFly`, which splits the launch speed by angle.
 * `Update` then goes through rise, hover and fall, with `m_BDir` true until the hover begins. The
 * two callbacks run at the start of the fall and on landing.
 */
#include "fight/motions/BeatFlyMotion.h"

#include <cmath>

#include "core/nodes/MathTool.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "fight/motions/CfgBlowyInfo.h"

namespace xgame::fight {
namespace {

/// The shortest hover, so that a fall starts at the next step.
constexpr float kShortestStay = 0.0001f;
/// The hover of a victim that stays up until told to fall.
constexpr float kFollowedStay = 1000;

}  // namespace

void BeatFlyMotion::Describe(engine::TypeBuilder<BeatFlyMotion>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&BeatFlyMotion::BeatFly>(
            "BeatFly(upSpeed, upAccerate, downSpeed, downAccerate, stayTime, canRecover, angle)")
        .Method<&BeatFlyMotion::FallNow>("FallNow")
        .Method<&BeatFlyMotion::Update>("Update(deltaTime, time)")
        .Method<&BeatFlyMotion::Stop>("Stop")
        .Method<&BeatFlyMotion::SetData>("SetData(bInfo, dir, onfinish, onFallDown)")
        .Field<&BeatFlyMotion::mStayTime>("mStayTime")
        .Field<&BeatFlyMotion::mCurrentHeight>("mCurrentHeight");
}

void BeatFlyMotion::BeatFly(float upSpeed, float upAccerate, float downSpeed, float downAccerate,
                            float stayTime, int canRecover, float angle) {
    if (mEnable) {
        // A flight in progress gives way to a new one only if it was started with `canRecover` 1;
        // otherwise the new call is ignored.
        if (m_CanBeRecover != 1) return;
        Stop();
    }
    const engine::Transform& moved = Required();
    m_CanBeRecover = canRecover;
    m_DefaultHeight = mCurrentHeight = moved.GetPosition().y;
    if (downAccerate < 0) engine::LogError("downAccerate do not set negative in BeatFly");
    const float radians = angle * MathTool::kPiDivide180;
    // The angle is measured from the horizontal: at 30 degrees a launch speed of 10 gives 5
    // upwards and about 8.66 sideways, and at 90 it is all upwards.
    m_UpSpeed = std::sin(radians) * upSpeed;
    m_HorizontalSpeed = std::cos(radians) * upSpeed;
    m_UpAcceleration = upAccerate;
    m_DownSpeed = downSpeed;
    m_DownAcceleration = downAccerate;
    // A stay of exactly 0 would skip the hover branch in `Update`, the place that turns the motion
    // from rising to falling.
    mStayTime = stayTime == 0 ? kShortestStay : stayTime;
    m_LastSpeed = m_CurrentSpeed = m_UpSpeed;
    mEnable = true;
}

void BeatFlyMotion::SetData(const std::shared_ptr<CfgBlowyInfo>& bInfo, engine::Vector3 dir,
                            XGame::ActionX<> onfinish, XGame::ActionX<> onFallDown) {
    if (!bInfo) return;
    m_HorizontalDirection = {dir.x, 0, dir.z};
    const float stay = bInfo->fllowAttack != 0 ? kFollowedStay : bInfo->floatTime;
    // Gravity is passed negated for the rise, where it is added to the speed, and as it is for the
    // fall, where it is subtracted.
    BeatFly(bInfo->upSpeed, -bInfo->gravity, bInfo->downSpeed, bInfo->gravity, stay,
            bInfo->canRecover, static_cast<float>(bInfo->angle));
    // Assigned after `BeatFly`, which may call `Stop` and so clear both callbacks.
    onFinish = std::move(onfinish);
    onDownFun = std::move(onFallDown);
}

// Shortens only the hover: a rise in progress still runs until its speed is used up.
void BeatFlyMotion::FallNow() {
    mStayTime = kShortestStay;
}

void BeatFlyMotion::Update(float deltaTime, float) {
    engine::Transform* moved = Moved();
    if (!moved) return BaseMotion::Stop();
    if (m_CurrentSpeed <= 0 && m_TotalStayTime < mStayTime) {
        // Both speeds are set, so that the first falling step does not average in the end of the
        // rise. Height and horizontal position stand still during the hover.
        m_LastSpeed = m_CurrentSpeed = -m_DownSpeed;
        m_TotalStayTime += deltaTime;
        m_BDir = false;
        return;
    }
    float speed = m_CurrentSpeed;
    if (m_BDir) {
        speed += m_UpAcceleration * deltaTime;
    } else {
        // `Take` empties the callback, so later falling steps do not run it again.
        onDownFun.Take()();
        // The callback may have started another flight.
        speed = m_CurrentSpeed - m_DownAcceleration * deltaTime;
    }
    // Uses the mean of the old and new speeds: slowing from 4 to 2 in a step of 0.1 raises the
    // height by 0.3.
    mCurrentHeight += (speed + m_LastSpeed) * deltaTime * 0.5f;
    m_LastSpeed = m_CurrentSpeed = speed;
    const engine::Vector3 position = moved->GetPosition();
    const engine::Vector3 moved2D = m_HorizontalDirection * (m_HorizontalSpeed * deltaTime);
    moved->SetPosition({position.x + moved2D.x, mCurrentHeight, position.z + moved2D.z});
    if (mCurrentHeight < m_DefaultHeight) {
        onFinish.Take()();
        Stop();
    }
}

// Clears the callbacks without running them, so a flight that is cut short does not report a
// landing.
void BeatFlyMotion::Stop() {
    onFinish.Clear();
    onDownFun.Clear();
    m_TotalStayTime = 0;
    mEnable = false;
    m_BDir = true;
    mCurrentHeight = m_DefaultHeight;
    m_CanBeRecover = 1;
    engine::Transform* moved = Moved();
    if (!moved) return;
    const engine::Vector3 local = moved->GetLocalPosition();
    moved->SetLocalPosition({local.x, m_DefaultHeight, local.z});
}

}  // namespace xgame::fight
