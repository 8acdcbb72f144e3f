/*
 * Samples a Bezier curve into waypoints and moves the effect from one to the next. Setting the
 * corners stores the ends and samples the curve; each step then heads for the current waypoint and
 * reports when the last is passed. Offsets are only stored, so they must be set before the corners
 * to shape the first curve. A flight toward a target samples again on the way, and the waypoint
 * index is carried over so that the effect does not turn back.
 */
#include "fight/effects/BezierFlyEffect.h"

#include <algorithm>
#include <cmath>

#include "core/fight/BezierUtil.h"
#include "engine/device/Device.h"
#include "engine/particles/LineRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "fight/frame/FightProgram.h"
#include "fight/frame/FightRoots.h"

namespace xgame::fight {
namespace {

constexpr float kPathStartWidth = 0.3f;
constexpr float kPathEndWidth = 0.1f;

bool ShowsPaths(const FightContext& fight) {
    if (!engine::Device::Get().isDebugBuild) return false;
    const FightProgram* driver = fight.roots->GetDriver();
    return driver && driver->showEffectLine;
}

}  // namespace

void BezierFlyEffect::Describe(engine::TypeBuilder<BezierFlyEffect>& type) {
    using B = BezierFlyEffect;
    type.Field<&B::speed>("speed")
        .Field<&B::accelerat>("accelerat")
        .Field<&B::lookAtDir>("lookAtDir")
        .Field<&B::totalCorners>("totalCorners")
        .Method<&B::SetBezierOffsetPos>("SetBezierOffsetPos(startOff, centerOff)")
        .Method<&B::SetBezierCorner>("SetBezierCorner(start, end)")
        .Method<&B::SetBezierCorner2>("SetBezierCorner2(startPos, endPos)")
        .Method<&B::TargetDisappear>("TargetDisappear")
        .Method<&B::SwitchLogin>("SwithLogin(logtype)")
        .Method<&B::UpdateBz>("UpdateBz(deltaTime, time)")
        .Method<&B::ResetMove>("ResetMove");
}

void BezierFlyEffect::SetBezierOffsetPos(std::optional<Points> startOff,
                                         std::optional<Points> centerOff) {
    m_StartOffset = std::move(startOff);
    m_CenterOffset = std::move(centerOff);
    // With a length of 0, `UpdateIndex` starts at the first waypoint instead of scaling the old
    // progress.
    m_Length = 0;
    m_CurIndex = 0;
}

void BezierFlyEffect::SetBezierCorner(Vector3 start, engine::Transform& end) {
    m_StartPoint = start;
    m_EndTransform = &end;
    m_EndPoint = end.GetPosition();
    m_LogicType = kTarget;
    UpdateBezier();
}

void BezierFlyEffect::SetBezierCorner2(Vector3 startPos, Vector3 endPos) {
    m_StartPoint = startPos;
    m_EndPoint = endPos;
    m_LogicType = kFixed;
    UpdateBezier();
}

void BezierFlyEffect::SwitchLogin(int logtype) {
    if (logtype == m_LogicType) return;
    m_LogicType = logtype;
    // A switch to a flight toward a target samples nothing here; `UpdateBz` does so on its next
    // resampling frame.
    if (logtype == kFixed) UpdateBezier();
}

bool BezierFlyEffect::UpdateBz(float deltaTime, float /*time*/) {
    if (m_LogicType == kIdle) return false;
    if (m_LogicType == kTarget) {
        // The end point is refreshed before the sampling, so that a new curve ends at the target's
        // present position.
        FollowTarget();
        // The count is the engine's, not the flight's, so the first new sampling may come sooner
        // than five frames after the start.
        if (engine::Time::FrameCount() % kResampleFrames == 0) UpdateBezier();
    }
    return MoveByBezier(deltaTime);
}

void BezierFlyEffect::FollowTarget() {
    if (m_EndTransform) m_EndPoint = m_EndTransform->GetPosition();
}

void BezierFlyEffect::ResetMove() {
    m_LogicType = kIdle;
    m_Length = 0;
    m_CurIndex = 0;
    m_Corners.clear();
    m_StartOffset.reset();
    m_CenterOffset.reset();
    m_EndTransform = nullptr;
}

void BezierFlyEffect::Reset() {
    AloneEffect::Reset();
    ResetMove();
}

void BezierFlyEffect::PushOffset(Vector3 point, const std::optional<Points>& offsets,
                                 Points& list) {
    if (!offsets) return;
    for (const Vector3& offset : *offsets) list.push_back(point + offset);
}

void BezierFlyEffect::UpdateBezier() {
    // The order of the key points shapes the curve: start, start points, centre points, end.
    m_KeyPoints.assign(1, m_StartPoint);
    if (m_StartOffset)
        m_KeyPoints.insert(m_KeyPoints.end(), m_StartOffset->begin(), m_StartOffset->end());
    if (m_CenterOffset) {
        // Flattened after normalising: the midpoint lies at the start's height.
        Vector3 across = (m_EndPoint - m_StartPoint).Normalized();
        across.y = 0;
        // From (0, 0, 0) to (6, 8, 0) the direction (0.6, 0.8, 0) is flattened to (0.6, 0, 0);
        // half the distance is 5, which gives the midpoint (3, 0, 0).
        const float half = 0.5f * Vector3::Distance(m_EndPoint, m_StartPoint);
        PushOffset(m_StartPoint + across * half, m_CenterOffset, m_KeyPoints);
    }
    m_KeyPoints.push_back(m_EndPoint);
    XGame::Fight::Util::BezierUtil::Bezier(m_KeyPoints, static_cast<float>(totalCorners),
                                           m_Corners);
    if (ShowsPaths(*m_Fight)) ShowPath();
    UpdateIndex(m_Corners);
}

void BezierFlyEffect::ShowPath() {
    if (!sceneNode) return;
    auto* line = sceneNode->GetComponentInChildren<engine::LineRenderer>();
    if (!line) line = &sceneNode->AddComponent<engine::LineRenderer>();
    line->startWidth = kPathStartWidth;
    line->endWidth = kPathEndWidth;
    line->SetPositions(m_Corners);
}

// Progress is kept in proportion when the number of waypoints changes.
void BezierFlyEffect::UpdateIndex(const Points& waypoints) {
    const auto count = static_cast<float>(waypoints.size());
    // Index 15 of 30 becomes 10 when there are 20 waypoints. The cap is needed once the last one
    // has been passed: 30 of 30 would stay 30, one past the end, and becomes 29.
    if (m_CurIndex > 0 && m_Length > 0)
        m_CurIndex = std::min(std::floor(m_CurIndex / m_Length * count), count - 1);
    else
        m_CurIndex = 0;
    m_Length = count;
    m_TempPos = waypoints.empty() ? m_EndPoint : waypoints[static_cast<size_t>(m_CurIndex)];
    m_Direction = (m_TempPos - Moved().GetPosition()).Normalized();
}

// A step may overshoot a waypoint; the next one heads back toward the new target.
bool BezierFlyEffect::MoveByBezier(float deltaTime) {
    engine::Transform& moved = Moved();
    const Vector3 from = moved.GetPosition();
    // The growth stays in `speed`, so another flight starts at the speed this one reached unless
    // scripts set it.
    speed += accelerat * deltaTime;
    const Vector3 next = from + m_Direction * (speed * deltaTime);
    bool arrived = false;
    // Both distances start at `from`, so this compares the step with the way left: a step of 0.6
    // reaches a waypoint 0.5 away. A zero direction would never move the effect, so it counts as
    // reached too.
    if (Vector3::Distance(from, next) >= Vector3::Distance(from, m_TempPos) ||
        m_Direction == Vector3::Zero()) {
        m_CurIndex += 1;
        arrived = m_CurIndex >= static_cast<float>(m_Corners.size());
        if (!arrived) m_TempPos = m_Corners[static_cast<size_t>(m_CurIndex)];
        // Aimed from `next`, where the effect will stand after this step, not from where it still
        // is.
        m_Direction = (m_TempPos - next).Normalized();
    }
    // The turn comes before the move: once the effect stood at `next`, looking at that point would
    // give no direction.
    if (lookAtDir) {
        if (arrived)
            moved.SetLocalRotation(engine::Quaternion::Identity());
        else
            moved.LookAt(next);
    }
    moved.SetPosition(next);
    return arrived;
}

}  // namespace xgame::fight
