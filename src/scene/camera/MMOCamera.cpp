/*
 * Steers a third-person camera rig by keeping wanted values apart from the ones in use. Input and
 * the automatic turns write the wanted pitch, yaw and distance into m_RotateAngles, and each step
 * eases the root, the pivot and m_CurrentDist toward them. UpdateFunc fixes the order: follow the
 * target, turn, smooth the distance, then test for walls. The wall test comes last, so the
 * m_TargetDist it finds is first used by the next step's smoothing. Awake must have found the
 * rig's nodes before a step can turn or move them.
 */
#include "scene/camera/MMOCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The pivot's place above the root in a new rig; SetPivot can move it later.
constexpr Vector3 kPivotHeight{0, 1.45f, 0};

/// The angle, in degrees, of a rotation about the unit axis that it returns, as the yaw of an
/// attack target is read from it.
float AngleAbout(Quaternion rotation, Vector3& axis) {
    const Quaternion unit = rotation.Normalized();
    // Rounding can push w slightly past 1, which would make the square root and acos below return
    // NaN.
    const float w = std::clamp(unit.w, -1.0f, 1.0f);
    const float sine = std::sqrt(1 - w * w);
    // Near a zero rotation the axis is undefined and the division would blow up, so a fixed axis
    // stands in; the angle is then close to 0 or 360. A turn of 90 degrees about up gives 90 and
    // (0, 1, 0).
    axis = sine < 1e-6f ? Vector3::Right() : Vector3(unit.x, unit.y, unit.z) / sine;
    return 2 * std::acos(w) * engine::kRadToDeg;
}

/// The remainder keeps the sign of the sum, so that within a range reaching below 0 a turn left
/// stays negative. A script may set a range upside down.
float Wrap(float angle, float min, float max) {
    // With the default ranges, a yaw of 350 + 20 wraps to 10 and -350 - 20 to -10, while a pitch
    // of 70 + 10 stops at 73. std::clamp is no substitute here, as its behaviour is undefined when
    // min exceeds max.
    return engine::Clamp(std::fmod(angle, 360.0f), min, max);
}

}  // namespace

// Most fields are registered twice, as stored data under the member's name and as a field under a
// name without the prefix. The strings are independent of the C++ identifiers, so renaming a
// member does not rename its entry.
void MMOCamera::Describe(engine::TypeBuilder<MMOCamera>& type) {
    using C = MMOCamera;
    type.Stored<&C::m_ControlType>("m_ControlType")
        .Field<&C::m_ControlType>("ControlType")
        .Stored<&C::m_Target>("m_Target")
        .Field<&C::m_Target>("Target")
        .Stored<&C::m_AttackTarget>("m_AttackTarget")
        .Field<&C::m_AttackTarget>("AttackTarget")
        .Stored<&C::m_AttackToTargetDis>("m_AttackToTargetDis")
        .Field<&C::m_AttackToTargetDis>("AttackToTargetDis")
        .Stored<&C::m_AttackToTargetSpeed>("m_AttackToTargetSpeed")
        .Field<&C::m_AttackToTargetSpeed>("AttackToTargetSpeed")
        .Stored<&C::m_FollowSmooth>("m_FollowSmooth")
        .Field<&C::m_FollowSmooth>("FollowSmooth")
        .Stored<&C::m_LocalPosition>("m_LocalPosition")
        .Field<&C::m_LocalPosition>("LocalPosition")
        .Stored<&C::m_TailFollow>("m_TailFollow")
        .Field<&C::m_TailFollow>("TailFollow")
        .Stored<&C::m_TailFollowAnglesOffest>("m_TailFollowAnglesOffest")
        .Field<&C::m_TailFollowAnglesOffest>("TailFollowAnglesOffest")
        .Stored<&C::m_TailFollowSpeed>("m_TailFollowSpeed")
        .Field<&C::m_TailFollowSpeed>("TailFollowSpeed")
        .Stored<&C::m_TailFollowEnabledDistance>("m_TailFollowEnabledDistance")
        .Field<&C::m_TailFollowEnabledDistance>("TailFollowEnabledDistance")
        .Stored<&C::m_TailFollowRotateSpeed>("m_TailFollowRotateSpeed")
        .Field<&C::m_TailFollowRotateSpeed>("TailFollowRotateSpeed")
        .Stored<&C::m_RotateAngles>("m_RotateAngles")
        .Field<&C::m_RotateAngles>("RotateAngles")
        .Stored<&C::m_TurnSmoothing>("m_TurnSmoothing")
        .Field<&C::m_TurnSmoothing>("TurnSmoothing")
        .Stored<&C::m_EnabledAngleZoom>("m_EnabledAngleZoom")
        .Field<&C::m_EnabledAngleZoom>("EnabledAngleZoom")
        .Stored<&C::m_XAngleZoomValue>("m_XAngleZoomValue")
        .Field<&C::m_XAngleZoomValue>("XAngleZoomValue")
        .Stored<&C::m_ZoomRangeMin>("m_ZoomRangeMin")
        .Field<&C::m_ZoomRangeMin>("ZoomRangeMin")
        .Stored<&C::m_ZoomRangeMax>("m_ZoomRangeMax")
        .Field<&C::m_ZoomRangeMax>("ZoomRangeMax")
        .Stored<&C::m_ZoomRotateXMin>("m_ZoomRotateXMin")
        .Field<&C::m_ZoomRotateXMin>("ZoomRotateXMin")
        .Stored<&C::m_ZoomRotateXMax>("m_ZoomRotateXMax")
        .Field<&C::m_ZoomRotateXMax>("ZoomRotateXMax")
        .Stored<&C::m_ZoomRotateYMin>("m_ZoomRotateYMin")
        .Field<&C::m_ZoomRotateYMin>("ZoomRotateYMin")
        .Stored<&C::m_ZoomRotateYMax>("m_ZoomRotateYMax")
        .Field<&C::m_ZoomRotateYMax>("ZoomRotateYMax")
        .Stored<&C::m_ZoomTime>("m_ZoomTime")
        .Field<&C::m_ZoomTime>("ZoomTime")
        .Property<&C::m_CurrentDist>("currentDist")
        .Stored<&C::m_SphereCastRadius>("m_SphereCastRadius")
        .Field<&C::m_SphereCastRadius>("SphereCastRadius")
        .Stored<&C::m_WallCollisionEnable>("m_WallCollisionEnable")
        .Field<&C::m_WallCollisionEnable>("WallCollisionEnable")
        .Stored<&C::m_WallCollisionTime>("m_WallCollisionTime")
        .Field<&C::m_WallCollisionTime>("WallCollisionTime")
        .Stored<&C::m_WallCollisionReturnTime>("m_WallCollisionReturnTime")
        .Field<&C::m_WallCollisionReturnTime>("WallCollisionReturnTime")
        .Stored<&C::m_IgnoreTag>("m_IgnoreTag")
        .StoredField<&C::internalCallUpdate>("internalCallUpdate")
        .Property<&C::GetCamera>("mcamera")
        .StoredField<&C::moveCamera>("MoveCamera")
        .Function<&C::CreateCamera>("CreateCamera()")
        .Method<&C::Awake>("Awake()")
        .Method<&C::SimpleControll>("SimpleControll(x, y, z)")
        .Method<[](C& camera, Vector3 v) { camera.SimpleControll(v.x, v.y, v.z); }>(
            "SimpleControll(v)")
        .Method<&C::SimpleControllZ>("SimpleControllZ(z)")
        .Method<&C::SetControllValues>("SetControllValues(x, y, z)")
        .Method<&C::SetPivot>("SetPivot(x, y, z, isTween, during)")
        .Method<&C::UpdateFunc>("UpdateFunc(deltaTime, time)");
}

// The node names must match the paths that Awake looks up, and the component is added last so that
// both children exist by then.
MMOCamera* MMOCamera::CreateCamera() {
    const engine::Ref<engine::SceneNode> root = engine::SceneNode::Create("MMOCamera");
    const engine::Ref<engine::SceneNode> pivot =
        engine::SceneNode::Create("Pivot", &root->GetTransform());
    pivot->GetTransform().SetLocalPosition(kPivotHeight);
    const engine::Ref<engine::SceneNode> camera =
        engine::SceneNode::Create("Camera", &pivot->GetTransform());
    camera->AddComponent<engine::Camera>();
    camera->SetTag(engine::Camera::kMainTag);
    return &root->AddComponent<MMOCamera>();
}

// A missing node leaves its reference null, and the steps then skip the work that needs it.
// Calling this again looks the nodes up afresh and drops any shortening of the distance by walls.
void MMOCamera::Awake() {
    Transform& root = GetTransform();
    m_Pivot = root.Find("Pivot");
    m_CamTransform = root.Find("Pivot/Camera");
    m_Camera = m_CamTransform
                   ? m_CamTransform->GetNode().GetComponentInChildren<engine::Camera>(true)
                   : nullptr;
    m_OriginalDist = m_CurrentDist = m_TargetDist = m_RotateAngles.z;
    m_RayHitComparer = {};
}

engine::Transform* MMOCamera::GetTarget() const {
    return m_Target.Get();
}

void MMOCamera::SetTarget(engine::Transform* target) {
    m_Target = target;
}

engine::Camera* MMOCamera::GetCamera() const {
    return m_Camera.Get();
}

// Changes only the wanted values; the rig itself moves in the next step. Note that x turns about
// the vertical axis and so lands in m_RotateAngles.y, and y lands in m_RotateAngles.x.
void MMOCamera::SimpleControll(float x, float y, float z) {
    if (y != 0 && (m_ControlType & Vertical) != 0) {
        m_RotateAngles.x = Wrap(m_RotateAngles.x + y, m_ZoomRotateXMin, m_ZoomRotateXMax);
    }
    if (x != 0 && (m_ControlType & Horizontal) != 0) {
        m_RotateAngles.y = Wrap(m_RotateAngles.y + x, m_ZoomRotateYMin, m_ZoomRotateYMax);
    }
    ApplyZoom(z);
    m_IsTurning = true;
}

void MMOCamera::SimpleControllZ(float z) {
    ApplyZoom(z);
    m_IsTurning = true;
}

void MMOCamera::ApplyZoom(float z) {
    if (z == 0 || (m_ControlType & Zoom) == 0) return;
    // Zooming after a wall pulled the camera in starts from where the wall left it.
    m_OriginalDist = std::min(m_OriginalDist, m_TargetDist);
    // With 8 requested and a wall holding the target distance at 3, an input of +1 gives 4, not 9.
    // The result also becomes the new requested distance.
    m_OriginalDist = engine::Clamp(m_OriginalDist + z, m_ZoomRangeMin, m_ZoomRangeMax);
    m_RotateAngles.z = m_OriginalDist;
    // Returns to the plain zoom time until a later wall test sets the flag again.
    m_WallCollisionSmoothing = false;
}

// Replaces the values instead of adding to them, whatever axes m_ControlType allows. m_CurrentDist
// is left alone, so the distance still eases to its new value.
void MMOCamera::SetControllValues(float x, float y, float z) {
    m_RotateAngles.x = Wrap(y, m_ZoomRotateXMin, m_ZoomRotateXMax);
    m_RotateAngles.y = Wrap(x, m_ZoomRotateYMin, m_ZoomRotateYMax);
    m_RotateAngles.z = m_TargetDist = m_OriginalDist =
        engine::Clamp(z, m_ZoomRangeMin, m_ZoomRangeMax);
}

void MMOCamera::SetPivot(float x, float y, float z, bool isTween, float during) {
    if (!m_Pivot) return;
    if (isTween) {
        engine::TransformTweens::LocalMove(*m_Pivot, {x, y, z}, during);
    } else {
        m_Pivot->SetLocalPosition({x, y, z});
    }
}

// A driver that calls UpdateFunc itself must clear internalCallUpdate, or the rig steps twice in a
// frame.
void MMOCamera::OnLateFrame() {
    if (internalCallUpdate) {
        UpdateFunc(engine::Time::Delta(), static_cast<float>(engine::Time::Now()));
    }
}

void MMOCamera::UpdateFunc(float deltaTime, float /*time*/) {
    if (!m_Target) return;
    FollowToTarget(deltaTime);
    UpdateControll(deltaTime);
    UpdateZmooth();
}

// A target 10 or more away is reached in one jump instead of a long glide. Nearer, a smoothing of
// 5 with a step of 0.02 s closes a tenth of the gap each time. The distance is measured in world
// space even when local positions are followed.
void MMOCamera::FollowToTarget(float deltaTime) {
    Transform& root = GetTransform();
    const Transform& target = *m_Target;
    const bool isNear = Vector3::Distance(root.GetPosition(), target.GetPosition()) < kFarTarget;
    const bool isSmooth = m_FollowSmooth != 0 && isNear;
    const float step = m_FollowSmooth * deltaTime;
    if (m_LocalPosition) {
        const Vector3 to = target.GetLocalPosition();
        root.SetLocalPosition(isSmooth ? Vector3::Lerp(root.GetLocalPosition(), to, step) : to);
    } else {
        const Vector3 to = target.GetPosition();
        root.SetPosition(isSmooth ? Vector3::Lerp(root.GetPosition(), to, step) : to);
    }
}

// Both sources of an automatic yaw run before Turn applies it. The attack target comes second and
// overwrites the yaw of the tail follow, so it wins when both are active.
void MMOCamera::UpdateControll(float deltaTime) {
    const bool isTailTurned = TailFollow(deltaTime);
    const bool isAttacking = FrameAttackTarget();
    if (m_Pivot) Turn(deltaTime, isTailTurned, isAttacking);
    SmoothDistance();
    // The camera looks along the pivot's forward axis, so a negative z puts it behind the pivot.
    if (moveCamera && m_CamTransform) m_CamTransform->SetLocalPosition({0, 0, -m_CurrentDist});
}

bool MMOCamera::TailFollow(float deltaTime) {
    if (!m_TailFollow || m_TailFollowRotateSpeed < kMinTailSpeed) return false;
    const Transform& root = GetTransform();
    // The offset is compared with a scaled cosine, not with a true angle. At 45 the swing needs an
    // absolute cosine of 0.75 or less, which means facings about 41 to 139 degrees apart.
    const float facing = Vector3::Dot(root.GetForward(), m_Target->GetForward());
    // A target facing the other way counts as lined up too, as it always has.
    if (m_TailFollowAnglesOffest > (1 - std::abs(facing)) * 180) return false;
    const Vector3 position = root.GetPosition();
    bool isTurned = false;
    if (Vector3::Distance(position, m_LastTailPos) >= m_TailFollowEnabledDistance) {
        // Written without Wrap, so the yaw range that bounds input does not bound this swing.
        m_RotateAngles.y = engine::LerpAngle(m_RotateAngles.y, m_Target->GetEulerAngles().y,
                                             m_TailFollowRotateSpeed * deltaTime);
        isTurned = true;
    }
    // Updated whether or not the yaw swung, so the distance test measures the movement since the
    // last step that came this far.
    m_LastTailPos = position;
    return isTurned;
}

bool MMOCamera::FrameAttackTarget() {
    if (!m_AttackTarget || !m_AttackTarget->GetNode().IsActiveSelf()) return false;
    const Vector3 offset = m_AttackTarget->GetPosition() - m_Target->GetPosition();
    // A target closer than this is not framed; with the default of 5, one at 4 leaves the yaw as
    // it was.
    if (offset.Length() < m_AttackToTargetDis) return false;
    Vector3 axis;
    const float angle = AngleAbout(Quaternion::LookRotation(offset.Normalized()), axis);
    // The sign of the turn sits in the axis: 90 degrees about an axis pointing down gives -90. The
    // pitch is not touched.
    m_RotateAngles.y = angle * axis.y;
    return true;
}

void MMOCamera::Turn(float deltaTime, bool isTailTurned, bool isAttacking) {
    Transform& root = GetTransform();
    // Yaw goes to the root and pitch to its child, so the two never mix into a roll.
    const Quaternion yaw = Quaternion::Euler({0, m_RotateAngles.y, 0});
    const Quaternion pitch = Quaternion::Euler({m_RotateAngles.x, 0, 0});
    // Smoothing of 0 or less turns at once, even while input is being followed.
    const bool isSmooth = m_TurnSmoothing > 0 && (!isTailTurned || m_IsTurning);
    // A tail follow has already eased the yaw itself, so it is applied directly unless input is
    // still being followed.
    if (!isSmooth) {
        root.SetLocalRotation(yaw);
        m_Pivot->SetLocalRotation(pitch);
        m_IsTurning = false;
        return;
    }
    const Quaternion from = root.GetLocalRotation();
    if (isAttacking) {
        // The wider the gap, the slower the swing.
        const float gap = Quaternion::Angle(from, yaw);
        // With a speed of 2 and a step of 0.02 s, a gap of 90 degrees gives a factor of 0.02, and
        // one of 18 degrees gives 0.036.
        root.SetLocalRotation(
            Quaternion::Lerp(from, yaw, m_AttackToTargetSpeed * deltaTime * (1 - gap / 180)));
    } else {
        root.SetLocalRotation(Quaternion::Slerp(from, yaw, m_TurnSmoothing * deltaTime));
    }
    m_Pivot->SetLocalRotation(
        Quaternion::Slerp(m_Pivot->GetLocalRotation(), pitch, m_TurnSmoothing * deltaTime));
    // Easing by a fraction only approaches the goal, so both turns count as finished within
    // kArrived degrees.
    if (Quaternion::Angle(m_Pivot->GetLocalRotation(), pitch) < kArrived &&
        Quaternion::Angle(root.GetLocalRotation(), yaw) <= kArrived) {
        m_IsTurning = false;
    }
}

void MMOCamera::SmoothDistance() {
    const float smoothTime = !m_WallCollisionSmoothing      ? m_ZoomTime
                             : m_CurrentDist > m_TargetDist ? m_WallCollisionTime
                                                            : m_WallCollisionReturnTime;
    // m_CurrentVelocity carries the speed from one step to the next; resetting it would make the
    // motion jerk.
    m_CurrentDist = engine::SmoothDamp(m_CurrentDist, m_TargetDist, m_CurrentVelocity, smoothTime,
                                       engine::kInfinity, engine::Time::Delta());
    // The zoom range has the last word: a wall asking for 0.4 still leaves the camera at the
    // default minimum of 1.
    m_CurrentDist = engine::Clamp(m_CurrentDist, m_ZoomRangeMin, m_ZoomRangeMax);
}

void MMOCamera::UpdateZmooth() {
    // This exit also bypasses the angle zoom, which works only while wall collision is enabled.
    if (!m_WallCollisionEnable) {
        m_TargetDist = m_RotateAngles.z;
        return;
    }
    if (engine::Time::FrameCount() % kWallTestPeriod != 0) return;
    // Starting again from the requested distance lets the camera move back out once a wall is
    // gone. Between tests the last result stays in force.
    m_TargetDist = m_RotateAngles.z;
    if (m_EnabledAngleZoom && m_RotateAngles.x <= m_XAngleZoomValue) {
        if (m_XAngleZoomBeginValue == kNoAngleZoomBegin) m_XAngleZoomBeginValue = m_RotateAngles.z;
        // With the default limits a pitch of 10 lies halfway between 25 and -5, so t is 0.5, and a
        // begin value of 8 is pulled in to 4.5.
        const float t = engine::InverseLerp(m_XAngleZoomValue, m_ZoomRotateXMin, m_RotateAngles.x);
        m_TargetDist = engine::Lerp(m_XAngleZoomBeginValue, m_ZoomRangeMin, t);
    }
    if (m_Pivot) TestWalls();
}

// Casts from the pivot toward the camera over the full requested distance, not the shortened one,
// so a wall is still found after it has pulled the camera in.
void MMOCamera::TestWalls() {
    m_Ray = engine::Ray(m_Pivot->GetPosition(), -m_Pivot->GetForward());
    const int count = engine::PhysicsWorld::Get().SphereCast(m_Ray.origin, m_SphereCastRadius,
                                                             m_Ray.direction, m_RotateAngles.z,
                                                             engine::Physics::kAllLayers, m_Hits);
    if (count == 0) return;
    std::ranges::sort(m_Hits, m_RayHitComparer);
    // The engine has no rigid bodies, so no collider carries one.
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::RaycastHit& hit : m_Hits) {
        const engine::Collider* collider = hit.collider.Get();
        if (!collider || !(hit.distance < nearest) || collider->IsTrigger() ||
            collider->GetNode().GetTag() == m_IgnoreTag) {
            continue;
        }
        nearest = hit.distance;
        // Measured along the pivot's own axis, the same space in which the camera is placed. A hit
        // at (0.3, 0, -4) gives 4, ignoring the sideways part, and min keeps a shorter angle zoom.
        m_TargetDist = std::min(m_TargetDist, -m_Pivot->InverseTransformPoint(hit.point).z);
        // Stays set after the wall is gone, so that the way back out uses
        // m_WallCollisionReturnTime; zoom input clears it.
        m_WallCollisionSmoothing = true;
    }
}

// In each pair x is the lower end and y the upper. Angles already set are not bounded here; new
// ranges reach them with the next input on that axis.
void MMOCamera::SetLimits(float angleZoomValue, engine::Vector2 zoom, engine::Vector2 pitch,
                          engine::Vector2 yaw) {
    m_XAngleZoomValue = angleZoomValue;
    m_ZoomRangeMin = zoom.x;
    m_ZoomRangeMax = zoom.y;
    m_ZoomRotateXMin = pitch.x;
    m_ZoomRotateXMax = pitch.y;
    m_ZoomRotateYMin = yaw.x;
    m_ZoomRotateYMax = yaw.y;
}

}  // namespace xgame
