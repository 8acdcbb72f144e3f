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
#include "fight/agents/ETBoundAgent.h"
#include "scene/SceneUtil.h"

namespace xgame::XGame::Scene {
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
constexpr double kForecastGrace = 2;
constexpr float kForecastWall = 0.5f;
constexpr float kForecastTime = 0.1f;
/// A player sync step keeps its height rather than climb more than this.
constexpr float kMaxSyncClimb = 2;
constexpr float kPathTurnSpeed = 10;
constexpr float kNavSampleReach = 50;
constexpr float kTurnDoneDegrees = 0.1f;
constexpr float kGlideEnd = 0.1f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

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
        .Property<&A::IsMoveing>("IsMoveing")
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
        .Method<&A::ConverstDirection>("ConverstDirection(h, v)")
        .Method<static_cast<void (A::*)(const std::vector<Vector3>&)>(&A::PathPointMove)>(
            "PathPointMove(pos)")
        .Method<static_cast<void (A::*)(Vector3)>(&A::PathPointMove)>("PathPointMove(pos)")
        .Method<&A::PathPointMoveXYZ>("PathPointMove(x, y, z)")
        .Method<&A::SyncPointMove>("SyncPointMove(pos, dir, isPlayer, isFinal)")
        .Method<&A::SyncPlayerPointMove>("SyncPlayerPointMove(x, y, z, dx, dy, dz)")
        .Method<&A::SyncPlayerPointMoveFainel>("SyncPlayerPointMoveFainel(x, y, z, dx, dy, dz)")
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
        .Method<&A::CreatCharacterCtrl>("CreatCharacterCtrl(bodyObject)")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

EtMoveAgent::EtMoveAgent(engine::SceneNode* target)
    : transform(target ? &target->GetTransform() : nullptr),
      sceneNode(target),
      m_Ftpath(std::make_shared<engine::NavMeshPath>()),
      m_Nvpath(std::make_shared<engine::NavMeshPath>()) {}

engine::Transform& EtMoveAgent::Moved() const {
    if (!transform) throw std::logic_error("the move agent's entity has been cleared or destroyed");
    return *transform;
}

float EtMoveAgent::TargetPos(float& y, float& z) const {
    y = m_MtargetPos.y;
    z = m_MtargetPos.z;
    return m_MtargetPos.x;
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
    if (!m_CameraTransform || !m_CameraTransform->GetNode().IsActiveInHierarchy()) {
        const engine::Ref<engine::Camera> camera = XCamera::GetMainCamera();
        m_CameraTransform = camera ? &camera->GetTransform() : nullptr;
    }
    return m_CameraTransform.Get();
}

bool EtMoveAgent::IsFtStoping() const {
    return m_SyncList.empty() || !m_IsMoveing || m_LockMove;
}

void EtMoveAgent::StartSlowDown(float factor) {
    if (moveSpeed == 0) return;
    m_SlowDownspeed = moveSpeed;
    m_SlowDownFactor = factor;
}

void EtMoveAgent::StartMove() {
    m_ForecastSteps = 0;
    m_GraceStart.reset();
    if (m_IsMoveing) return;
    m_IsMoveing = true;
    onBeginMove();
}

void EtMoveAgent::MoveFinish(bool callLua) {
    if (!m_IsMoveing) return;
    m_IsMoveing = false;
    if (callLua) onEndMove();
}

void EtMoveAgent::Stop(bool callLua) {
    MoveFinish(callLua);
    ResetMove();
    m_IsTurning = false;
}

void EtMoveAgent::ResetMove() {
    m_MoveDirction = {};
    m_SyncList.clear();
    m_SynDirList.clear();
    m_LastDir = {};
}

void EtMoveAgent::VSKeyBoardMove(float h, float v) {
    m_MoveDirction = Flat(ConverstDirection(h, v));
    m_MtargetPos = {};
    if (m_MoveDirction != Vector3::Zero()) {
        m_Mode = MoveMode::VsKeyboard;
        StartMove();
    } else {
        MoveFinish(true);
    }
}

Vector3 EtMoveAgent::ConverstDirection(float h, float v) {
    engine::Vector2 input(h, v);
    if (input.Length() > 1) input = input.Normalized();
    const engine::Transform* camera = GetCameraTransform();
    const Vector3 right = camera ? camera->GetRight() : Vector3::Right();
    const Vector3 forward = camera ? camera->GetForward() : Vector3::Forward();
    return Flat(right * input.x + Vector3::Scale(forward, m_SsVector3) * input.y).Normalized();
}

void EtMoveAgent::PathPointMove(const std::vector<Vector3>& pos) {
    m_Mode = MoveMode::PathPoint;
    m_SyncList.insert(m_SyncList.end(), pos.begin(), pos.end());
    StartMove();
}

void EtMoveAgent::PathPointMove(Vector3 pos) {
    PathPointMove(std::vector<Vector3>{pos});
}

void EtMoveAgent::SyncPointMove(Vector3 pos, Vector3 dir, bool isPlayer, bool isFinal) {
    // Every point raises the begin callback again: the scripts restart the run animation on it.
    m_IsMoveing = false;
    if (isPlayer) {
        m_Mode = isFinal ? MoveMode::SyncPointPlayerFinal : MoveMode::SyncPointPlayer;
        m_SynDirList.push_back(dir);
    } else {
        m_Mode = MoveMode::SyncPointOther;
    }
    m_SyncList.push_back(pos);
    m_MtargetPos = pos;
    StartMove();
}

void EtMoveAgent::SyncPlayerPointMove(float x, float y, float z, float dx, float dy, float dz) {
    ResetMove();
    spmPos = {x, y, z};
    spmDir = {dx, dy, dz};
    SyncPointMove(spmPos, spmDir, true, false);
}

void EtMoveAgent::SyncPlayerPointMoveFainel(float x, float y, float z, float dx, float dy,
                                            float dz) {
    ResetMove();
    spmPos = {x, y, z};
    spmDir = {dx, dy, dz};
    SyncPointMove(spmPos, spmDir, true, true);
}

void EtMoveAgent::OtherPointMove(float x, float y, float z) {
    spmPos = {x, y, z};
    SyncPointMove(spmPos, {}, false, false);
}

bool EtMoveAgent::FightNavMoveXYZ(float x, float y, float z, float offsetDis) {
    fnmPos = {x, y, z};
    return FightNavMove(fnmPos, offsetDis);
}

bool EtMoveAgent::FightNavMove(Vector3 tarPos, float offsetDis) {
    engine::NavMeshPath& path = *m_Ftpath;
    CalculatePath(tarPos, path);
    const Vector3 position = Moved().GetPosition();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) {
        engine::NavMeshHit hit;
        const Vector3 level(tarPos.x, position.y, tarPos.z);
        if (engine::NavMesh::Raycast(position, level, hit, engine::NavMesh::kAllAreas)) {
            tarPos.x = hit.position.x;
            tarPos.z = hit.position.z;
        }
        CalculatePath(tarPos, path);
    }
    m_MtargetPos = tarPos;
    m_SyncList.clear();
    m_SynDirList.clear();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) {
        PathPointMove(tarPos);
        return true;
    }
    m_Mode = MoveMode::FindNavFight;
    const std::vector<Vector3>& corners = path.GetCorners();
    if (corners.size() > 1) m_SyncList.assign(corners.begin() + 1, corners.end());
    if (m_SyncList.empty()) m_SyncList.push_back(tarPos);
    if (path.GetStatus() == engine::NavMeshPathStatus::PathPartial && !corners.empty() &&
        Vector3::Distance(corners.back(), tarPos) > offsetDis) {
        return false;
    }
    StartMove();
    return true;
}

void EtMoveAgent::NavFindMoveXYZ(float x, float y, float z) {
    nafMoPos = {x, y, z};
    NavFindMove(nafMoPos);
}

void EtMoveAgent::NavFindMove(Vector3 pos) {
    engine::NavMeshPath& path = *m_Nvpath;
    CalculatePath(pos, path);
    engine::NavMeshHit hit;
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid &&
        engine::NavMesh::SamplePosition(pos, hit, kNavSampleReach, engine::NavMesh::kAllAreas)) {
        CalculatePath(hit.position, path);
    }
    NavFindMovePath(path);
}

void EtMoveAgent::NavFindMovePath(const engine::NavMeshPath& path) {
    m_SyncList.clear();
    m_SynDirList.clear();
    if (path.GetStatus() == engine::NavMeshPathStatus::PathInvalid) return;
    m_Mode = MoveMode::FindNav;
    const std::vector<Vector3>& corners = path.GetCorners();
    if (!corners.empty()) m_MtargetPos = corners.back();
    if (corners.size() > 1) m_SyncList.assign(corners.begin() + 1, corners.end());
    if (m_SyncList.empty()) return;
    StartMove();
}

void EtMoveAgent::CalculatePath(Vector3 tarPos, engine::NavMeshPath& path) const {
    engine::NavMesh::CalculatePath(Moved().GetPosition(), tarPos, engine::NavMesh::kAllAreas, path);
}

void EtMoveAgent::NavMoveOffsetXYZ(float x, float y, float z) {
    nvOPos = {x, y, z};
    NavMoveOffset(nvOPos);
}

void EtMoveAgent::NavMoveOffset(Vector3 offset) {
    if (!m_NavAgent) return;
    m_NavAgent->Move(offset);
    m_MtargetPos = {};
}

void EtMoveAgent::UpdateCruiseControl(float deltaTime) {
    if (!m_NavAgent) return;
    const engine::Transform& moved = Moved();
    const Vector3 position = moved.GetPosition();
    const Vector3 step = moved.GetForward() * (deltaTime * moveSpeed);
    const float h = SceneUtil::GetTerrainHeight(position.x + step.x, position.z + step.z, false);
    if (h != 0) m_NavAgent->Move({step.x, h - position.y, step.z});
}

void EtMoveAgent::FaceToTarget(Vector3 target, float speed) {
    m_RotaSpeed = speed;
    const Vector3 direction = Flat(target - Moved().GetPosition()).Normalized();
    if (direction == Vector3::Zero() || direction == m_FaceTarget) return;
    m_FaceTarget = direction;
    StartRotate(false);
}

void EtMoveAgent::FaceToDir(Vector3 tardir, float speed) {
    m_RotaSpeed = speed;
    const Vector3 direction = Flat(tardir);
    if (direction == Vector3::Zero()) return;
    m_FaceTarget = direction;
    StartRotate(false);
}

void EtMoveAgent::FaceToY(float y, float speed) {
    m_RotaSpeed = speed;
    m_FaceTarQua = Quaternion::AngleAxis(y, Vector3::Up());
    StartRotate(true);
}

void EtMoveAgent::StartRotate(bool notCount) {
    if (!notCount) m_FaceTarQua = Quaternion::LookRotation(m_FaceTarget);
    m_IsTurning = true;
}

void EtMoveAgent::RotateFinish() {
    if (!m_IsTurning) return;
    Moved().SetRotation(m_FaceTarQua);
    m_IsTurning = false;
}

engine::CharacterController* EtMoveAgent::CreatCharacterCtrl(engine::SceneNode* bodyObject) {
    if (m_NavAgent) return m_NavAgent.Get();
    if (!sceneNode) throw std::logic_error("the move agent's entity has been cleared or destroyed");
    auto& own = sceneNode->GetOrAddComponent<engine::CharacterController>();
    m_NavAgent = &own;
    auto* body = bodyObject ? bodyObject->GetComponent<engine::CharacterController>() : nullptr;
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
    if (m_LockMove) return;
    if (!m_LockRotate) TurnStep(deltaTime);
    if (m_IsMoveing) {
        loseMomentum = false;
        if (moveSpeed != m_TargetmSpeed) {
            moveSpeed = engine::Lerp(moveSpeed, m_TargetmSpeed, deltaTime * 0.5f);
        }
        // The mode step still runs once after a stop, as the scripts expect.
        if (moveSpeed <= 0) Stop(true);
        ModeStep(deltaTime);
    } else if (m_SlowDownspeed != 0) {
        loseMomentum = false;
        GlideStep(deltaTime);
    } else {
        loseMomentum = true;
    }
}

void EtMoveAgent::TurnStep(float deltaTime) {
    if (!m_IsTurning) return;
    engine::Transform& moved = Moved();
    const float target = m_FaceTarQua.ToEuler().y;
    const float current = moved.GetEulerAngles().y;
    float apart = std::abs(target - current);
    apart = std::min(apart, 360 - apart);
    if (apart < kTurnDoneDegrees) {
        RotateFinish();
        return;
    }
    moved.SetRotation(Quaternion::Lerp(moved.GetRotation(), m_FaceTarQua, m_RotaSpeed * deltaTime));
}

void EtMoveAgent::GlideStep(float deltaTime) {
    if (m_SlowDownspeed <= kGlideEnd) {
        m_SlowDownspeed = 0;
        return;
    }
    m_SlowDownspeed = engine::Lerp(m_SlowDownspeed, 0, m_SlowDownFactor * deltaTime);
    engine::Transform& moved = Moved();
    const Vector3 next = moved.GetPosition() + moved.GetForward() * (m_SlowDownspeed * deltaTime);
    if (SceneUtil::GetTerrainHeight(next.x, next.z, true) > 0) moved.SetPosition(next);
}

void EtMoveAgent::ModeStep(float deltaTime) {
    isvkMove = false;
    switch (m_Mode) {
        case MoveMode::VsKeyboard:
            DirectionStep(deltaTime);
            isvkMove = true;
            break;
        case MoveMode::PathPoint: PathPointStep(deltaTime); break;
        default: QueueStep(deltaTime); break;
    }
}

void EtMoveAgent::DirectionStep(float deltaTime) {
    if (!m_NavAgent) return;
    if (m_MoveDirction == Vector3::Zero()) {
        MoveFinish(true);
        return;
    }
    const Vector3 position = Moved().GetPosition();
    const Vector3 step = m_MoveDirction * (deltaTime * moveSpeed);
    const float h = SceneUtil::GetTerrainHeight(position.x + step.x, position.z + step.z, false);
    if (h != 0) {
        const auto flags = m_NavAgent->Move({step.x, h - position.y, step.z});
        mapEdge = (static_cast<int>(flags) & static_cast<int>(engine::CollisionFlags::Sides)) != 0;
    } else {
        mapEdge = true;
    }
    FaceToDir(step, defaultRotaSpeed);
}

void EtMoveAgent::PathPointStep(float deltaTime) {
    if (m_SyncList.empty()) {
        MoveFinish(true);
        return;
    }
    engine::Transform& moved = Moved();
    const Vector3 target = Flat(m_SyncList.front());
    const Vector3 current = Flat(moved.GetPosition());
    const float step = moveSpeed * deltaTime;
    const Vector3 next = Vector3::Distance(current, target) <= step
                             ? target
                             : current + (target - current).Normalized() * step;
    FaceToTarget(m_SyncList.front(), kPathTurnSpeed);
    moved.SetPosition({next.x, SceneUtil::GetTerrainHeight(next.x, next.z, true), next.z});
    if (next == target) m_SyncList.erase(m_SyncList.begin());
}

bool EtMoveAgent::IsPlayerSync() const {
    return m_Mode == MoveMode::SyncPointPlayer || m_Mode == MoveMode::SyncPointPlayerFinal;
}

void EtMoveAgent::DropPoint() {
    if (!m_SyncList.empty()) m_SyncList.erase(m_SyncList.begin());
    if (!m_SynDirList.empty()) m_SynDirList.erase(m_SynDirList.begin());
}

bool EtMoveAgent::QueueStep(float deltaTime) {
    mapEdge = false;
    engine::Transform& moved = Moved();
    if (m_SyncList.empty()) {
        if (m_Mode == MoveMode::SyncPointPlayer) {
            if (Forecast()) return false;
            const double now = engine::Time::Now();
            if (!m_GraceStart) m_GraceStart = now;
            if (now - *m_GraceStart <= kForecastGrace) return false;
        }
        RotateFinish();
        MoveFinish(true);
        m_ForecastSteps = 0;
        m_GraceStart.reset();
        return false;
    }
    const Vector3 position = moved.GetPosition();
    const Vector3 tarpos = Flat(m_SyncList.front());
    const Vector3 curpos = Flat(position);
    if (tarpos == curpos) {
        DropPoint();
        return false;
    }
    const bool playerSync = IsPlayerSync();
    const Vector3 dir = (tarpos - curpos).Normalized();
    // A point from `OtherPointMove` has no direction of its own: the last one stands.
    const Vector3 tarDir =
        playerSync && !m_SynDirList.empty() ? Flat(m_SynDirList.front()) : Flat(m_LastDir);
    const float distance = Vector3::Distance(tarpos, curpos);
    const bool snap = (playerSync && distance >= kPlayerSnap) ||
                      (m_Mode == MoveMode::SyncPointOther && distance >= kOtherSnap);
    // Kept as the scripts know it: a step may pass its point, which then leaves the queue.
    const Vector3 next = snap ? tarpos : curpos + dir * (moveSpeed * deltaTime);
    float h = SceneUtil::GetTerrainHeight(next.x, next.z, true);
    if (h == 0) {
        const engine::Transform* focus = ETBoundAgent::s_FocusTarget.Get();
        if ((entityType == 2 || entityType == 4) && focus) {
            const Vector3 focusPosition = focus->GetPosition();
            if (Vector3::Distance(focusPosition, {next.x, focusPosition.y, next.z}) <=
                kFocusHeightReach) {
                engine::LogInfo("调整到和主角等高!");
                h = focusPosition.y;
            } else {
                engine::LogInfo("怪物消失修正!");
                moved.SetPosition(focusPosition);
                DropPoint();
                return false;
            }
        } else {
            mapEdge = true;
            DropPoint();
            return false;
        }
    }
    if (Vector3::Distance(next, curpos) >= distance || snap) {
        m_SyncList.erase(m_SyncList.begin());
        if (playerSync && !m_SynDirList.empty()) m_SynDirList.erase(m_SynDirList.begin());
    }
    if (playerSync) {
        FaceToDir(tarDir, defaultRotaSpeed);
        m_LastDir = tarDir;
    } else {
        FaceToTarget(tarpos + Vector3(0, position.y, 0), defaultRotaSpeed);
    }
    const bool keepHeight = playerSync && position.y > 0 && h - position.y > kMaxSyncClimb;
    moved.SetPosition({next.x, keepHeight ? position.y : h, next.z});
    return true;
}

bool EtMoveAgent::Forecast() {
    if (m_ForecastSteps >= kForecastSteps) return false;
    ++m_ForecastSteps;
    const Vector3 position = Moved().GetPosition();
    const Vector3 dir = Flat(m_LastDir);
    if (SceneUtil::CrashWallTest(position.x, position.y, position.z, dir.x, dir.y, dir.z,
                                 kForecastWall) == 1) {
        return false;
    }
    const Vector3 point = position + dir * (moveSpeed * kForecastTime);
    if (SceneUtil::GetTerrainHeight(point.x, point.z, false) <= 0) return false;
    m_SyncList.push_back(point);
    m_SynDirList.push_back(dir);
    return true;
}

void EtMoveAgent::Reset() {
    ResetMove();
    if (m_NavAgent) engine::Destroy(m_NavAgent);
    m_NavAgent = nullptr;
    onBeginMove = nullptr;
    onEndMove = nullptr;
}

void EtMoveAgent::Clean() {
    Reset();
    transform = nullptr;
    sceneNode = nullptr;
}

}  // namespace xgame::XGame::Scene
