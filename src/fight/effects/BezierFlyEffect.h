#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "fight/effects/AloneEffect.h"

namespace xgame::fight {

/// An effect that flies along a Bezier curve sampled into waypoints, at a speed that grows by its
/// acceleration; scripts call `UpdateBz` each frame until it reports the arrival.
///
/// A flight toward a target follows the target while it lives, sampling the curve again every
/// fifth frame, and ends where the target was last seen once it is gone.
class BezierFlyEffect : public AloneEffect {
public:
    using AloneEffect::AloneEffect;

    using Vector3 = engine::Vector3;
    using Points = std::vector<Vector3>;

    static void Describe(engine::TypeBuilder<BezierFlyEffect>& type);

    /// Control points after the start, as world positions, and control points as offsets from the
    /// horizontal midpoint at the start's height; either may be nil. The flight heads for its
    /// waypoints from the first one again; the curve is not sampled again here.
    void SetBezierOffsetPos(std::optional<Points> startOff, std::optional<Points> centerOff);
    /// Flies from `start` toward the target.
    void SetBezierCorner(Vector3 start, engine::Transform& end);
    /// Flies between two fixed points.
    void SetBezierCorner2(Vector3 startPos, Vector3 endPos);
    /// Stops following the target: the flight ends where it was last seen.
    void TargetDisappear() { m_EndTransform = nullptr; }
    /// Changes the kind of flight; a change to a fixed flight samples the curve once more.
    void SwitchLogin(int logtype);
    /// One step of the flight; true once the last waypoint has been passed.
    bool UpdateBz(float deltaTime, float time);
    /// Idle again, without curve or target; the speed and the settings stay.
    void ResetMove();
    void Reset() override;

    /// Units per second; grows by `accelerat`.
    float speed = 0;
    /// Units per second squared.
    float accelerat = 0;
    /// Turns the effect to face its direction of travel.
    bool lookAtDir = false;
    /// The number of waypoints sampled from the curve.
    int totalCorners = 30;

protected:
    static constexpr int kIdle = 0;
    /// Toward a target, sampled again every fifth frame.
    static constexpr int kTarget = 1;
    static constexpr int kFixed = 2;

    static void PushOffset(Vector3 point, const std::optional<Points>& offsets, Points& list);
    void UpdateBezier();
    void UpdateIndex(const Points& waypoints);
    bool MoveByBezier(float deltaTime);

private:
    static constexpr int kResampleFrames = 5;

    void FollowTarget();
    void ShowPath();

    Points m_Corners;
    float m_Length = 0;
    float m_CurIndex = 0;
    Vector3 m_Direction;
    Vector3 m_TempPos;
    Vector3 m_StartPoint;
    Vector3 m_EndPoint;
    engine::Ref<engine::Transform> m_EndTransform;
    std::optional<Points> m_StartOffset;
    std::optional<Points> m_CenterOffset;
    int m_LogicType = kIdle;
    Points m_KeyPoints;
};

}  // namespace xgame::fight
