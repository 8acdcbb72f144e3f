#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/world/Component.h"
#include "scene/camera/RayHitComparer.h"

namespace engine {
class Camera;
}

namespace xgame {

/// The third-person camera of the game world: a rig of a root that follows the target and carries
/// the yaw, its child "Pivot" that carries the pitch, and the pivot's child "Camera" that sits the
/// current distance behind it. A sphere cast keeps the camera in front of walls.
///
/// It steps itself late in each frame until a driver takes its step over (`internalCallUpdate`).
class MMOCamera : public engine::Component {
public:
    /// The input axes that `SimpleControll` honours.
    enum Control : int { Horizontal = 1, Vertical = 2, Zoom = 4 };
    static constexpr engine::Enumerator<Control> kControlNames[] = {
        {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Zoom", Zoom}};

    static void Describe(engine::TypeBuilder<MMOCamera>& type);

    /// A new rig at the top of the scene, its camera tagged "MainCamera".
    static MMOCamera* CreateCamera();

    /// Finds the rig's nodes and its camera, and starts all three distances at the requested one.
    void Awake();

    /// Adds input: `x` turns the yaw, `y` the pitch, `z` the distance, each within its range and
    /// only where `ControlType` lets it.
    void SimpleControll(float x, float y, float z);
    /// The distance part of `SimpleControll` alone.
    void SimpleControllZ(float z);
    /// Sets yaw `x`, pitch `y` and distance `z` within their ranges, without smoothing the turn.
    void SetControllValues(float x, float y, float z);
    /// Moves the pivot in the root's space, at once or over `during` seconds.
    void SetPivot(float x, float y, float z, bool isTween, float during);
    /// One step: follow the target, turn, smooth the distance and test for walls. `time` is unused.
    void UpdateFunc(float deltaTime, float time);

    /// The pitch at which the zoom starts pulling in, and the ranges of distance, pitch and yaw.
    void SetLimits(float angleZoomValue, engine::Vector2 zoom, engine::Vector2 pitch,
                   engine::Vector2 yaw);

    engine::Transform* GetTarget() const;
    void SetTarget(engine::Transform* target);
    engine::Vector3 GetRotateAngles() const { return m_RotateAngles; }
    float GetCurrentDist() const { return m_CurrentDist; }
    float GetZoomRotateXMin() const { return m_ZoomRotateXMin; }
    float GetZoomRotateXMax() const { return m_ZoomRotateXMax; }
    void SetZoomRangeMax(float distance) { m_ZoomRangeMax = distance; }
    engine::Camera* GetCamera() const;

    /// The camera steps itself in the late step.
    bool internalCallUpdate = true;
    /// When false the step leaves the camera node where its owner puts it.
    bool moveCamera = true;

private:
    static constexpr float kFarTarget = 10;
    static constexpr float kArrived = 0.1f;
    static constexpr float kMinTailSpeed = 0.01f;
    static constexpr int kWallTestPeriod = 5;
    static constexpr float kNoAngleZoomBegin = -1;

    void OnWake() override { Awake(); }
    void OnLateFrame() override;

    void ApplyZoom(float z);
    void FollowToTarget(float deltaTime);
    void UpdateControll(float deltaTime);
    /// Whether the yaw swung behind the target.
    bool TailFollow(float deltaTime);
    /// Whether an attack target is being framed.
    bool FrameAttackTarget();
    void Turn(float deltaTime, bool isTailTurned, bool isAttacking);
    void SmoothDistance();
    void UpdateZmooth();
    void TestWalls();

    /// `Control` bits.
    int m_ControlType = Horizontal | Vertical | Zoom;
    /// Without one the camera does nothing.
    engine::Ref<engine::Transform> m_Target;
    /// Framed beside the target while it is active and at least `AttackToTargetDis` away.
    engine::Ref<engine::Transform> m_AttackTarget;
    float m_AttackToTargetDis = 5;
    /// How fast the framing turns; the wider the turn, the slower.
    float m_AttackToTargetSpeed = 2;
    /// 0 follows rigidly, else a lerp factor per second for a target nearer than 10.
    float m_FollowSmooth = 0;
    /// Follows the target's local position instead of its world one.
    bool m_LocalPosition = false;
    /// Swings the yaw behind a target that turns away from the camera.
    bool m_TailFollow = false;
    /// The difference of facing, in degrees, from which the tail follow swings.
    float m_TailFollowAnglesOffest = 45;
    /// Offered to scripts, read by no step.
    float m_TailFollowSpeed = 0.2f;
    /// How far the rig must have moved since the last swing.
    float m_TailFollowEnabledDistance = 0.2f;
    /// Lerp factor per second of the swing; below 0.01 there is none.
    float m_TailFollowRotateSpeed = 0.1f;
    /// Pitch, yaw and the requested distance.
    engine::Vector3 m_RotateAngles;
    /// Slerp factor per second of turns; 0 or less turns at once.
    float m_TurnSmoothing = 5;
    /// Pulls the camera in at a pitch of `XAngleZoomValue` or lower, down to `ZoomRangeMin` at
    /// `ZoomRotateXMin`.
    bool m_EnabledAngleZoom = false;
    /// The requested distance when the pitch first fell into the angle zoom; kept from then on.
    float m_XAngleZoomBeginValue = kNoAngleZoomBegin;
    float m_XAngleZoomValue = 25;
    /// The range of distances.
    float m_ZoomRangeMin = 1;
    float m_ZoomRangeMax = 10;
    /// The range of pitches.
    float m_ZoomRotateXMin = -5;
    float m_ZoomRotateXMax = 73;
    /// The range of yaws.
    float m_ZoomRotateYMin = -360;
    float m_ZoomRotateYMax = 360;
    /// Smoothing time, in seconds, of a change of distance.
    float m_ZoomTime = 0.2f;
    /// What zoom input adds to.
    float m_OriginalDist = 0;
    /// The smoothed distance in use.
    float m_CurrentDist = 0;
    /// The requested distance, shortened by walls or the angle zoom.
    float m_TargetDist = 0;
    /// The radius of the wall test, which runs on every fifth frame.
    float m_SphereCastRadius = 0.58f;
    bool m_WallCollisionEnable = true;
    /// Smoothing times while a wall pulls the camera in, and while it moves back out.
    float m_WallCollisionTime = 0.2f;
    float m_WallCollisionReturnTime = 0.3f;
    /// A wall has shortened the distance since the last zoom input.
    bool m_WallCollisionSmoothing = false;
    /// Colliders with this tag never block the camera; nor do triggers.
    std::string m_IgnoreTag = "Player";

    engine::Ray m_Ray;
    std::array<engine::RaycastHit, 3> m_Hits;
    RayHitComparer m_RayHitComparer;
    engine::Ref<engine::Transform> m_Pivot;
    engine::Ref<engine::Transform> m_CamTransform;
    engine::Ref<engine::Camera> m_Camera;
    float m_CurrentVelocity = 0;
    engine::Vector3 m_LastTailPos;
    /// Input has come and the turn toward it has not arrived.
    bool m_IsTurning = false;
};

}  // namespace xgame
