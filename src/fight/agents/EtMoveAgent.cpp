/*
 * Steps one entity each frame: first its turn, then either the current mode's move or, when no
 * move runs, the glide left from a slow-down. The mover calls choose a mode, fill the shared point
 * queue and end in StartMove, which raises the begin callback; a mode whose work runs out ends in
 * MoveFinish, which raises the end callback. Modes that follow queued points share QueueStep,
 * except plain path points, which have a step of their own. Facing is only requested by the movers
 * and carried out over later frames by TurnStep. Commands that need the entity throw once it has
 * been let go, while the frame step just rests.
 */
#include "fight/agents/EtMoveAgent.h"

#include <stdexcept>
#include <utility>

#include "core/nodes/XCamera.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "scene/SceneUtil.h"

namespace xgame::fight {
namespace {

using engine::Quaternion;
using engine::Vector3;

/// How far a server point may lie before the entity jumps onto it.
constexpr float kPlayerSnap = 20;
constexpr float kOtherSnap = 15;
/// Within this of the local player, an entity over no floor walks at the player's height.
constexpr float kFocusHeightReach = 30;
/// A player whose next point is late goes on by this many short steps, then waits this long.
constexpr int kForecastSteps = 2;
// Seconds of engine time, counted from the first frame on which no forecast step could be queued.
constexpr double kForecastGrace = 2;
constexpr float kForecastWall = 0.5f;
constexpr float kForecastTime = 0.1f;
/// A player sync step keeps its height rather than climb more than this.
constexpr float kMaxSyncClimb = 2;
constexpr float kPathTurnSpeed = 10;
constexpr float kNavSampleReach = 50;
constexpr float kTurnDoneDegrees = 0.1f;
// A speed, not a distance: a glide this slow counts as ended.
constexpr float kGlideEnd = 0.1f;

// Points and positions are compared without height, since the height comes from the floor and
// would otherwise keep an entity from ever reaching its point.
Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

// The strings are the names that scripts bind to, so their spelling has to stay. `m_moveSpeed`
// writes the current speed at once, while `MoveSpeed` only sets the speed that Update approaches.
// Overloaded methods need the cast to pick one signature.
void EtMoveAgent::Describe(engine::TypeBuilder<EtMoveAgent>& type) {
    using A = EtMoveAgent;
    type.Field<&A::mapEdge>("m_mapEdge")
        .Field<&A::moveSpeed>("m_moveSpeed")
        .Field<&A::defaultRotaSpeed>("default_rotaSpeed")
        .Field<&A::onBeginMove>("OnBeginMove")
        .Field<&A::onEndMove>("OnEndMove")
        .Field<&A::entityType>("entityType")
        .Field<&A::loseMomentum>("loseMomentum")
        .Field<&A::isvkMove>("isvkMove")
        .Property<&A::GetMoveSpeed, &A::SetMoveSpeed>("MoveSpeed")
        .Property<&A::GetLockMove, &A::SetLockMove>("LockMove")
        .Property<&A::GetLockRotate, &A::SetLockRotate>("lockRotate")
        .Property<&A::IsMoving>("IsMoveing")
        .Property<&A::GetCtargetPos, &A::SetCtargetPos>("ctargetPos")
        .Property<&A::GetSyncList>("PointPath")
        .Property<&A::GetSyncList>("SyncList")
        .Property<&A::GetCharacterCtrl>("characterCtrl")
        .Property<&A::GetCharacterCtrl>("CharacterCtrlAgent")
        .Property<&A::GetCameraTransform>("CameraTransform")
        .Method<&A::TargetPos>("TargetPos")
        .Method<&A::TargetDir>("TargetDir")
        .Method<&A::IsFtStoping>("IsFtStoping")
        .Method<&A::StartSlowDown>("StartSlowDown(factor)")
        .Method<&A::StopSlowDown>("StopSlowDown")
        .Method<&A::StartMove>("StartMove")
        .Method<&A::MoveFinish>("MoveFinish(callLua)")
        .Method<&A::Stop>("Stop(callLua)")
        .Method<&A::ResetMove>("ResetMove")
        .Method<&A::VSKeyBoardMove>("VSKeyBoardMove(h, v)")
        .Method<&A::ConvertDirection>("ConverstDirection(h, v)")
        .Method<static_cast<void (A::*)(const std::vector<Vector3>&)>(&A::PathPointMove)>(
            "PathPointMove(pos)")
        .Method<static_cast<void (A::*)(Vector3)>(&A::PathPointMove)>("PathPointMove(pos)")
        .Method<&A::PathPointMoveXYZ>("PathPointMove(x, y, z)")
        .Method<&A::SyncPointMove>("SyncPointMove(pos, dir, isPlayer, isFinal)")
        .Method<&A::SyncPlayerPointMove>("SyncPlayerPointMove(x, y, z, dx, dy, dz)")
        .Method<&A::SyncPlayerPointMoveFinal>("SyncPlayerPointMoveFainel(x, y, z, dx, dy, dz)")
        .Method<&A::OtherPointMove>("OtherPointMove(x, y, z)")
        .Method<&A::FightNavMoveXYZ>("FightNavMove(x, y, z, offsetDis)")
        .Method<&A::FightNavMove>("FightNavMove(tarPos, offsetDis)")
        .Method<&A::NavFindMoveXYZ>("NavFindMove(x, y, z)")
        .Method<&A::NavFindMove>("NavFindMove(pos)")
        .Method<&A::NavFindMovePath>("NavFindMove(path)")
        .Method<&A::CalculatePath>("CalculatePath(tarPos, path)")
        .Method<&A::NavMoveOffsetXYZ>("NavMoveOffset(x, y, z)")
        .Method<&A::NavMoveOffset>("NavMoveOffset(offset)")
        .Method<&A::UpdateCruiseControl>("UpdateCruiseControl(deltaTime)")
        .Method<&A::FaceToTarget>("FaceToTarget(target, speed)")
        .Method<&A::FaceToDir>("FaceToDir(tardir, speed)")
        .Method<&A::FaceToY>("FaceToY(y, speed)")
        .Method<&A::StartRotate>("StartRotate(notCount)")
        .Method<&A::RotateFinish>("RotateFinish")
        .Method<&A::CreateCharacterController>("CreatCharacterCtrl(bodyObject)")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

EtMoveAgent::EtMoveAgent(FightContextPtr fight, engine::SceneNode* target)
    : transform(target ? &target->GetTransform() : nullptr),
      sceneNode(target),
      m_Fight(std::move(fight)) {}

// Gives commands a clear error instead of a null dereference after Clean. Update tests `transform`
// itself, so the frame step does not reach this throw.
engine::Transform& EtMoveAgent::Moved() const {
    if (!transform) throw std::logic_error("the move agent's entity has been cleared or destroyed");
    return *transform;
}

float EtMoveAgent::TargetPos(float& y, float& z) const {
    y = m_TargetPos.y;
    z = m_TargetPos.z;
    return m_TargetPos.x;
}

float EtMoveAgent::TargetDir(float& y, float& z) const {
    y = m_FaceTarget.y;
    z = m_FaceTarget.z;
    return m_FaceTarget.x;
}

engine::CharacterController* EtMoveAgent::GetCharacterCtrl() const {
    return m_NavAgent.Get();
}

engine::Transform* EtMoveAgent::GetCameraTransform() {
    // The camera is looked up again only when the kept one is gone or its node is inactive. The
    // result is null when there is no main camera, and ConvertDirection then uses the world axes.
    if (!m_CameraTransform || !m_CameraTransform->GetNode().IsActiveInHierarchy()) {
        const engine::Ref<engine::Camera> camera = XCamera::GetMainCamera();
        m_CameraTransform = camera ? &camera->GetTransform() : nullptr;
    }
    return m_CameraTransform.Get();
}

// This looks at the queue, so an entity steered by the joystick with no points queued also counts
// as stopping.
bool EtMoveAgent::IsFtStoping() const {
    return m_Points.empty() || !m_IsMoving || m_LockMove;
}

// Only records the glide; Update runs it once no move is in progress. A standing entity has no
// speed to glide with.
void EtMoveAgent::StartSlowDown(float factor) {
    if (moveSpeed == 0) return;
    m_SlowDownSpeed = moveSpeed;
    m_SlowDownFactor = factor;
}

void EtMoveAgent::StartMove() {
    // Done before the early return, so that a player's point arriving in mid-walk also renews the
    // forecast steps and the wait.
    if (auto* player = std::get_if<PlayerSync>(&m_Mode)) {
        player->forecastSteps = 0;
        player->graceStart.reset();
    }
    if (m_IsMoving) return;
    m_IsMoving = true;
    onBeginMove();
}

void EtMoveAgent::MoveFinish(bool callLua) {
    if (!m_IsMoving) return;
    // Cleared before the callback, so that a move started from inside it is not cancelled here and
    // a nested finish does nothing.
    m_IsMoving = false;
    if (callLua) onEndMove();
}

void EtMoveAgent::Stop(bool callLua) {
    // The end callback runs before the queues are emptied, so scripts can still read the remaining
    // points in it.
    MoveFinish(callLua);
    ResetMove();
    m_IsTurning = false;
}

void EtMoveAgent::ClearQueue() {
    m_Points.clear();
    m_SyncDirections.clear();
}

// Mode and moving flag stay as they are. SyncPlayerPointMove depends on that: the player record
// outlives the reset and is used again for the new point.
void EtMoveAgent::ResetMove() {
    ClearQueue();
    if (auto* steer = std::get_if<Steer>(&m_Mode)) steer->direction = {};
    m_LastDirection = {};
}

void EtMoveAgent::VSKeyBoardMove(float h, float v) {
    const Vector3 direction = Flat(ConvertDirection(h, v));
    m_TargetPos = {};
    if (direction != Vector3::Zero()) {
        m_Mode = Steer{direction};
        StartMove();
    } else {
        // A released stick finishes a move of any mode, not just a steered one, but leaves the
        // queued points in place.
        if (auto* steer = std::get_if<Steer>(&m_Mode)) steer->direction = {};
        MoveFinish(true);
    }
}

Vector3 EtMoveAgent::ConvertDirection(float h, float v) {
    engine::Vector2 input(h, v);
    // Caps diagonal input: (1, 1) has length 1.41 and becomes about (0.71, 0.71). The last
    // normalisation makes the result length 1 or zero, so a light push walks as fast as a full
    // one.
    if (input.Length() > 1) input = input.Normalized();
    const engine::Transform* camera = GetCameraTransform();
    const Vector3 right = camera ? camera->GetRight() : Vector3::Right();
    const Vector3 forward = camera ? camera->GetForward() : Vector3::Forward();
    return Flat(right * input.x + Vector3::Scale(forward, m_CameraPlane) * input.y).Normalized();
}

// Points are appended, so a call during a walk extends it. A caller that wants a fresh path has to
// clear the queue first, as FightNavMove does.
void EtMoveAgent::PathPointMove(const std::vector<Vector3>& pos) {
    m_Mode = PathPoints{};
    m_Points.insert(m_Points.end(), pos.begin(), pos.end());
    StartMove();
}

void EtMoveAgent::PathPointMove(Vector3 pos) {
    PathPointMove(std::vector<Vector3>{pos});
}

void EtMoveAgent::SyncPointMove(Vector3 pos, Vector3 dir, bool isPlayer, bool isFinal) {
    // Every point raises the begin callback again: the scripts restart the run animation on it.
    m_IsMoving = false;
    // A record already in place is kept, and StartMove resets its counters. A player's point and
    // facing are pushed together, so the first facing belongs to the first point; points of other
    // entities bring no facing.
    if (isPlayer) {
        auto* player = std::get_if<PlayerSync>(&m_Mode);
        if (!player) player = &m_Mode.emplace<PlayerSync>();
        player->final = isFinal;
        m_SyncDirections.push_back(dir);
    } else {
        m_Mode = OtherSync{};
    }
    m_Points.push_back(pos);
    m_TargetPos = pos;
    // Comes last, because the begin callback may read the queue and the destination.
    StartMove();
}

void EtMoveAgent::SyncPlayerPointMove(float x, float y, float z, float dx, float dy, float dz) {
    // Each new player point replaces those still waiting, whereas OtherPointMove lets its points
    // queue up.
    ResetMove();
    SyncPointMove({x, y, z}, {dx, dy, dz}, true, false);
}

void EtMoveAgent::SyncPlayerPointMoveFinal(float x, float y, float z, float dx, float dy,
                                           float dz) {
    ResetMove();
    SyncPointMove({x, y, z}, {dx, dy, dz}, true, true);
}

void EtMoveAgent::OtherPointMove(float x, float y, float z) {
    SyncPointMove({x, y, z}, {}, false, false);
}

bool EtMoveAgent::FightNavMoveXYZ(float x, float y, float z, float offsetDis) {
    return FightNavMove({x, y, z}, offsetDis);
}

// Tries the navigation mesh first, then a target pulled back to the mesh edge, and finally a
// straight walk. The result is false only when the path is partial and ends more than `offsetDis`
// from the target: with an offset of 2, a last corner 3 away is refused.
bool EtMoveAgent::FightNavMove(Vector3 tarPos, float offsetDis) {
    engine::NavMeshPath path;
    CalculatePath(tarPos, path);
    const Vector3 position = Moved().GetPosition();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) {
        engine::NavMeshHit hit;
        // The ray runs level at the entity's own height; where it meets an edge, x and z of the
        // hit replace the target's, and the target's height is kept.
        const Vector3 level(tarPos.x, position.y, tarPos.z);
        if (engine::NavMesh::Raycast(position, level, hit, engine::NavMesh::kAllAreas)) {
            tarPos.x = hit.position.x;
            tarPos.z = hit.position.z;
        }
        CalculatePath(tarPos, path);
    }
    m_TargetPos = tarPos;
    ClearQueue();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) {
        // PathPointMove sets its own mode and appends, so the queue must already be empty here.
        PathPointMove(tarPos);
        return true;
    }
    m_Mode = NavPath{};
    const std::vector<Vector3>& corners = path.GetCorners();
    // The first corner is the path's start, where the entity already stands. With nothing left
    // after it, the target itself becomes the only point.
    if (corners.size() > 1) m_Points.assign(corners.begin() + 1, corners.end());
    if (m_Points.empty()) m_Points.push_back(tarPos);
    if (path.GetStatus() == engine::NavMeshPathStatus::PathPartial && !corners.empty() &&
        Vector3::Distance(corners.back(), tarPos) > offsetDis) {
        // The corners stay queued and the mode is set, but no move is started and no begin
        // callback raised.
        return false;
    }
    StartMove();
    return true;
}

void EtMoveAgent::NavFindMove(Vector3 pos) {
    engine::NavMeshPath path;
    CalculatePath(pos, path);
    engine::NavMeshHit hit;
    // A target off the mesh is replaced by the nearest mesh point within reach. If there is none,
    // the path stays invalid and NavFindMovePath only clears the queue.
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid &&
        engine::NavMesh::SamplePosition(pos, hit, kNavSampleReach, engine::NavMesh::kAllAreas)) {
        CalculatePath(hit.position, path);
    }
    NavFindMovePath(path);
}

void EtMoveAgent::NavFindMovePath(const engine::NavMeshPath& path) {
    ClearQueue();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) return;
    m_Mode = NavPath{};
    const std::vector<Vector3>& corners = path.GetCorners();
    // The destination is the path's real end, which for a partial path differs from the position
    // asked for.
    if (!corners.empty()) m_TargetPos = corners.back();
    if (corners.size() > 1) m_Points.assign(corners.begin() + 1, corners.end());
    if (m_Points.empty()) return;
    StartMove();
}

void EtMoveAgent::CalculatePath(Vector3 tarPos, engine::NavMeshPath& path) const {
    engine::NavMesh::CalculatePath(Moved().GetPosition(), tarPos, engine::NavMesh::kAllAreas, path);
}

void EtMoveAgent::NavMoveOffset(Vector3 offset) {
    if (!m_NavAgent) return;
    m_NavAgent->Move(offset);
    m_TargetPos = {};
}

// Moves along the entity's facing without a mode, a queue or callbacks, for as long as the caller
// keeps calling it.
void EtMoveAgent::UpdateCruiseControl(float deltaTime) {
    if (!m_NavAgent) return;
    const engine::Transform& moved = Moved();
    const Vector3 position = moved.GetPosition();
    const Vector3 step = moved.GetForward() * (deltaTime * moveSpeed);
    const float h =
        XGame::Scene::SceneUtil::GetTerrainHeight(position.x + step.x, position.z + step.z, false);
    // A height of 0 means no floor, and the step is left out. Otherwise y is the difference to the
    // floor: from 5.0 to a floor at 5.2 the controller moves up by 0.2.
    if (h != 0) m_NavAgent->Move({step.x, h - position.y, step.z});
}

void EtMoveAgent::FaceToTarget(Vector3 target, float speed) {
    m_RotaSpeed = speed;
    const Vector3 direction = Flat(target - Moved().GetPosition()).Normalized();
    // QueueStep asks for this on every frame, so an unchanged direction leaves the running turn
    // alone. Standing on the target gives no direction at all.
    if (direction == Vector3::Zero() || direction == m_FaceTarget) return;
    m_FaceTarget = direction;
    StartRotate(false);
}

void EtMoveAgent::FaceToDir(Vector3 tardir, float speed) {
    m_RotaSpeed = speed;
    const Vector3 direction = Flat(tardir);
    // The length of the direction does not matter, and steering passes one frame's step. Zero has
    // no heading, so the previous facing request stands.
    if (direction == Vector3::Zero()) return;
    m_FaceTarget = direction;
    StartRotate(false);
}

void EtMoveAgent::FaceToY(float y, float speed) {
    m_RotaSpeed = speed;
    m_FaceTargetRotation = Quaternion::AngleAxis(y, Vector3::Up());
    // The rotation is already worked out from the angle in degrees, so StartRotate must not
    // replace it with one from `m_FaceTarget`.
    StartRotate(true);
}

void EtMoveAgent::StartRotate(bool notCount) {
    if (!notCount) m_FaceTargetRotation = Quaternion::LookRotation(m_FaceTarget);
    m_IsTurning = true;
}

void EtMoveAgent::RotateFinish() {
    if (!m_IsTurning) return;
    // Jumps over what is left of the turn. TurnStep calls this when close enough, QueueStep when a
    // walk ends in mid-turn.
    Moved().SetRotation(m_FaceTargetRotation);
    m_IsTurning = false;
}

engine::CharacterController* EtMoveAgent::CreateCharacterController(engine::SceneNode* bodyObject) {
    // Later calls return the first controller and ignore their body argument, until Reset drops
    // it.
    if (m_NavAgent) return m_NavAgent.Get();
    if (!sceneNode) throw std::logic_error("the move agent's entity has been cleared or destroyed");
    auto& own = sceneNode->GetOrAddComponent<engine::CharacterController>();
    m_NavAgent = &own;
    auto* body = bodyObject ? bodyObject->GetComponent<engine::CharacterController>() : nullptr;
    // The body may be the entity's own node; copying would then be pointless, and the disabling
    // below would switch off the controller just taken.
    if (body && body != &own) {
        own.SetSlopeLimit(90);
        own.SetStepOffset(body->GetStepOffset());
        own.SetMinMoveDistance(body->GetMinMoveDistance());
        own.SetCenter(body->GetCenter());
        own.SetRadius(body->GetRadius());
        own.SetHeight(body->GetHeight());
        body->SetEnabled(false);
    }
    return m_NavAgent.Get();
}

void EtMoveAgent::Update(float deltaTime, float /*time*/) {
    // Once a script has cleaned the agent it rests: raising from the fight's frame would stop
    // every entity stepped after this one.
    if (m_LockMove || !transform) return;
    if (!m_LockRotate) TurnStep(deltaTime);
    if (m_IsMoving) {
        loseMomentum = false;
        if (moveSpeed != m_TargetSpeed) {
            // Closes half of the gap per second, frame by frame: from 7 towards 5 with a frame of
            // 0.02 s the speed becomes 6.98.
            moveSpeed = engine::Lerp(moveSpeed, m_TargetSpeed, deltaTime * 0.5f);
        }
        // The mode step still runs once after a stop, as the scripts expect, unless the end
        // callback let go of the entity.
        if (moveSpeed <= 0) Stop(true);
        if (!transform) return;
        isvkMove = false;
        // Read before the step, since a callback inside it may change the mode. The flag is false
        // while the step runs and set only afterwards.
        const bool steering = std::holds_alternative<Steer>(m_Mode);
        // A step that calls the scripts returns at once: they may change the mode.
        std::visit([&](auto& mode) { StepMode(mode, deltaTime); }, m_Mode);
        if (steering) isvkMove = true;
    } else if (m_SlowDownSpeed != 0) {
        loseMomentum = false;
        GlideStep(deltaTime);
    } else {
        // True only when the entity neither moves nor glides.
        loseMomentum = true;
    }
}

void EtMoveAgent::TurnStep(float deltaTime) {
    if (!m_IsTurning) return;
    engine::Transform& moved = Moved();
    const float target = m_FaceTargetRotation.ToEuler().y;
    const float current = moved.GetEulerAngles().y;
    float apart = std::abs(target - current);
    // Takes the shorter way round: 359.95 and 0 degrees are 0.05 apart, not 359.95, which ends the
    // turn.
    apart = std::min(apart, 360 - apart);
    if (apart < kTurnDoneDegrees) {
        RotateFinish();
        return;
    }
    // Each frame covers a share of the remaining turn, 20% at speed 10 and 0.02 s. It would
    // approach the target without reaching it, hence the threshold above.
    moved.SetRotation(
        Quaternion::Lerp(moved.GetRotation(), m_FaceTargetRotation, m_RotaSpeed * deltaTime));
}

void EtMoveAgent::GlideStep(float deltaTime) {
    if (m_SlowDownSpeed <= kGlideEnd) {
        m_SlowDownSpeed = 0;
        return;
    }
    // With the default factor of 5 and 0.02 s each frame takes off 10%, so 7 becomes 6.3.
    m_SlowDownSpeed = engine::Lerp(m_SlowDownSpeed, 0, m_SlowDownFactor * deltaTime);
    engine::Transform& moved = Moved();
    const Vector3 next = moved.GetPosition() + moved.GetForward() * (m_SlowDownSpeed * deltaTime);
    // Without floor ahead the entity stays where it is, but the glide speed goes on falling, so
    // the glide still ends.
    if (XGame::Scene::SceneUtil::GetTerrainHeight(next.x, next.z, true) > 0) {
        moved.SetPosition(next);
    }
}

// Without a mode the queue is walked as server points are: a script may fill it directly.
void EtMoveAgent::StepMode(Idle& /*mode*/, float deltaTime) {
    QueueStep(deltaTime, 0, nullptr);
}

void EtMoveAgent::StepMode(Steer& mode, float deltaTime) {
    if (!m_NavAgent) return;
    // ResetMove and a released stick leave a zero direction behind; this is where a walk still
    // running then ends.
    if (mode.direction == Vector3::Zero()) return MoveFinish(true);
    const Vector3 position = Moved().GetPosition();
    const Vector3 step = mode.direction * (deltaTime * moveSpeed);
    const float h =
        XGame::Scene::SceneUtil::GetTerrainHeight(position.x + step.x, position.z + step.z, false);
    if (h != 0) {
        const auto flags = m_NavAgent->Move({step.x, h - position.y, step.z});
        // Both a side collision and missing floor count as the map's edge.
        mapEdge = (static_cast<int>(flags) & static_cast<int>(engine::CollisionFlags::Sides)) != 0;
    } else {
        mapEdge = true;
    }
    // Turns the entity even when the step was blocked, so that it faces the way the stick points.
    FaceToDir(step, defaultRotaSpeed);
}

void EtMoveAgent::StepMode(PathPoints& /*mode*/, float deltaTime) {
    if (m_Points.empty()) return MoveFinish(true);
    engine::Transform& moved = Moved();
    const Vector3 target = Flat(m_Points.front());
    const Vector3 current = Flat(moved.GetPosition());
    const float step = moveSpeed * deltaTime;
    // The step is cut at the point, so `next` equals `target` exactly on arrival and the
    // comparison below can drop the point. At speed 7 and 0.02 s, anything within 0.14 is reached
    // in this frame.
    const Vector3 next = Vector3::Distance(current, target) <= step
                             ? target
                             : current + (target - current).Normalized() * step;
    // Asked before the move: from the point itself there would be no direction left.
    FaceToTarget(m_Points.front(), kPathTurnSpeed);
    moved.SetPosition(
        {next.x, XGame::Scene::SceneUtil::GetTerrainHeight(next.x, next.z, true), next.z});
    if (next == target) m_Points.erase(m_Points.begin());
}

void EtMoveAgent::StepMode(NavPath& /*mode*/, float deltaTime) {
    // A snap of 0 switches the jump off, so a far corner is walked to like a near one.
    QueueStep(deltaTime, 0, nullptr);
}

void EtMoveAgent::StepMode(OtherSync& /*mode*/, float deltaTime) {
    QueueStep(deltaTime, kOtherSnap, nullptr);
}

void EtMoveAgent::StepMode(PlayerSync& mode, float deltaTime) {
    QueueStep(deltaTime, kPlayerSnap, &mode);
}

void EtMoveAgent::DropPoint() {
    if (!m_Points.empty()) m_Points.erase(m_Points.begin());
    if (!m_SyncDirections.empty()) m_SyncDirections.erase(m_SyncDirections.begin());
}

// An empty queue ends the walk, except that a player whose final point has not come first gets
// forecast steps and then a wait, during which it still counts as moving. Otherwise one step is
// taken towards the first point, and its height is settled before the position is written.
void EtMoveAgent::QueueStep(float deltaTime, float snap, PlayerSync* player) {
    mapEdge = false;
    engine::Transform& moved = Moved();
    if (m_Points.empty()) {
        if (player && !player->final) {
            // The forecast point is only queued here; the next frame walks towards it.
            if (Forecast(*player)) return;
            const double now = engine::Time::Now();
            // Set once, so that the wait is measured from its first frame and not started anew on
            // each.
            if (!player->graceStart) player->graceStart = now;
            if (now - *player->graceStart <= kForecastGrace) return;
        }
        if (player) {
            player->forecastSteps = 0;
            player->graceStart.reset();
        }
        // Completes the turn before the end callback, so that scripts see the entity in its final
        // facing.
        RotateFinish();
        MoveFinish(true);
        return;
    }
    const Vector3 position = moved.GetPosition();
    const Vector3 tarpos = Flat(m_Points.front());
    const Vector3 curpos = Flat(position);
    // Standing on the point leaves no direction to walk in; the next point is taken up in the next
    // frame.
    if (tarpos == curpos) return DropPoint();
    const Vector3 dir = (tarpos - curpos).Normalized();
    // A point without a facing of its own keeps the last one.
    const Vector3 tarDir = !player                    ? Vector3{}
                           : m_SyncDirections.empty() ? Flat(m_LastDirection)
                                                      : Flat(m_SyncDirections.front());
    const float distance = Vector3::Distance(tarpos, curpos);
    // At exactly the limit it jumps: a player's point 20 away is taken at once, one 19.9 away is
    // walked to.
    const bool snaps = snap > 0 && distance >= snap;
    // Kept as the scripts know it: a step may pass its point, which then leaves the queue.
    const Vector3 next = snaps ? tarpos : curpos + dir * (moveSpeed * deltaTime);
    float h = XGame::Scene::SceneUtil::GetTerrainHeight(next.x, next.z, true);
    // The height query's 0 is read as no floor. What follows depends on the entity type and on
    // whether there is a player node to measure from.
    if (h == 0) {
        const engine::Transform* focus = m_Fight->GetPlayerNode();
        if ((entityType == 2 || entityType == 4) && focus) {
            const Vector3 focusPosition = focus->GetPosition();
            // The step is given the player's own height for this comparison, so that only the
            // distance on the ground counts.
            if (Vector3::Distance(focusPosition, {next.x, focusPosition.y, next.z}) <=
                kFocusHeightReach) {
                engine::LogInfo("调整到和主角等高!");
                h = focusPosition.y;
            } else {
                engine::LogInfo("怪物消失修正!");
                moved.SetPosition(focusPosition);
                // The entity now stands at the player's position, so the step worked out from its
                // old place must not be written.
                return DropPoint();
            }
        } else {
            mapEdge = true;
            return DropPoint();
        }
    }
    // A passed point leaves the queue; its facing too, but only in a player's walk.
    if (Vector3::Distance(next, curpos) >= distance || snaps) {
        m_Points.erase(m_Points.begin());
        if (player && !m_SyncDirections.empty()) m_SyncDirections.erase(m_SyncDirections.begin());
    }
    if (player) {
        FaceToDir(tarDir, defaultRotaSpeed);
        // Kept for the forecast, which walks on in this direction, and for later points that have
        // no facing.
        m_LastDirection = tarDir;
    } else {
        FaceToTarget(tarpos + Vector3(0, position.y, 0), defaultRotaSpeed);
    }
    // From height 3 to a floor at 6 the climb is 3, more than allowed, so the entity stays at 3.
    // Descents are not limited, nor is an entity at height 0 or below.
    const bool keepHeight = player && position.y > 0 && h - position.y > kMaxSyncClimb;
    moved.SetPosition({next.x, keepHeight ? position.y : h, next.z});
}

bool EtMoveAgent::Forecast(PlayerSync& player) {
    if (player.forecastSteps >= kForecastSteps) return false;
    // Counted before the tests, so an attempt stopped by a wall or missing floor is used up as
    // well.
    ++player.forecastSteps;
    const Vector3 position = Moved().GetPosition();
    const Vector3 dir = Flat(m_LastDirection);
    if (XGame::Scene::SceneUtil::CrashWallTest(position.x, position.y, position.z, dir.x, dir.y,
                                               dir.z, kForecastWall) == 1) {
        return false;
    }
    const Vector3 point = position + dir * (moveSpeed * kForecastTime);
    if (XGame::Scene::SceneUtil::GetTerrainHeight(point.x, point.z, false) <= 0) return false;
    m_Points.push_back(point);
    // Queued with its point to keep the two queues paired, and it hands the same direction to the
    // next forecast.
    m_SyncDirections.push_back(dir);
    return true;
}

// Clearing the reference lets a later CreateCharacterController set up a new controller. The
// entity itself is kept, unlike in Clean.
void EtMoveAgent::Reset() {
    ResetMove();
    if (m_NavAgent) engine::Destroy(m_NavAgent);
    m_NavAgent = nullptr;
    onBeginMove = nullptr;
    onEndMove = nullptr;
}

void EtMoveAgent::Clean() {
    Reset();
    // From here on Update returns at once, and commands that go through Moved throw.
    transform = nullptr;
    sceneNode = nullptr;
}

}  // namespace xgame::fight
