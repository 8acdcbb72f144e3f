#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"
#include "fight/agents/EntityAgent.h"
#include "fight/frame/FightContext.h"

namespace engine {
class CharacterController;
class NavMeshPath;
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// Moves and turns one entity in one mode at a time: by a joystick direction relative to the
/// camera, along path points, along a navigation path, or after the positions that the server
/// sends. Positions follow the floor below; the direction step, cruise and offsets go through the
/// character controller, and do nothing without one. The entity steps it each frame.
///
/// Each mode is a record with its own state and step. The queue of points is the agent's: every
/// mode that follows points appends to it, and scripts watch it as `PointPath`. So are the
/// facings queued with a player's points, which go with those points whatever the mode.
class EtMoveAgent : public engine::SharedObject, public EntityAgent {
public:
    using Vector3 = engine::Vector3;

    static void Describe(engine::TypeBuilder<EtMoveAgent>& type);

    EtMoveAgent(FightContextPtr fight, engine::SceneNode* target);

    // Speed and state.
    float GetMoveSpeed() const { return moveSpeed; }
    /// Approached gradually by the frame step; speeds start at 0, so a move slows down until a
    /// script sets one.
    void SetMoveSpeed(float speed) { m_TargetSpeed = speed; }
    bool GetLockMove() const { return m_LockMove; }
    void SetLockMove(bool lock) { m_LockMove = lock; }
    bool GetLockRotate() const { return m_LockRotate; }
    void SetLockRotate(bool lock) { m_LockRotate = lock; }
    bool IsMoving() const { return m_IsMoving; }
    Vector3 GetCtargetPos() const { return m_TargetPos; }
    void SetCtargetPos(Vector3 pos) { m_TargetPos = pos; }
    /// The destination's x; y and z follow.
    float TargetPos(float& y, float& z) const;
    /// The facing direction's x; y and z follow.
    float TargetDir(float& y, float& z) const;
    const std::vector<Vector3>& GetSyncList() const { return m_Points; }
    engine::CharacterController* GetCharacterCtrl() const;
    engine::Transform* GetCameraTransform();
    bool IsFtStoping() const;
    void StartSlowDown(float factor);
    void StopSlowDown() { m_SlowDownSpeed = 0; }

    // Starting and ending.
    void StartMove();
    void MoveFinish(bool callLua);
    void Stop(bool callLua);
    void ResetMove();

    // Movers.
    void VSKeyBoardMove(float h, float v);
    Vector3 ConvertDirection(float h, float v);
    void PathPointMove(const std::vector<Vector3>& pos);
    void PathPointMove(Vector3 pos);
    void PathPointMoveXYZ(float x, float y, float z) { PathPointMove(Vector3(x, y, z)); }
    void SyncPointMove(Vector3 pos, Vector3 dir, bool isPlayer, bool isFinal);
    void SyncPlayerPointMove(float x, float y, float z, float dx, float dy, float dz);
    void SyncPlayerPointMoveFinal(float x, float y, float z, float dx, float dy, float dz);
    void OtherPointMove(float x, float y, float z);
    bool FightNavMove(Vector3 tarPos, float offsetDis);
    bool FightNavMoveXYZ(float x, float y, float z, float offsetDis);
    void NavFindMove(Vector3 pos);
    void NavFindMoveXYZ(float x, float y, float z) { NavFindMove({x, y, z}); }
    void NavFindMovePath(const engine::NavMeshPath& path);
    void CalculatePath(Vector3 tarPos, engine::NavMeshPath& path) const;
    void NavMoveOffset(Vector3 offset);
    void NavMoveOffsetXYZ(float x, float y, float z) { NavMoveOffset({x, y, z}); }
    void UpdateCruiseControl(float deltaTime);

    // Turning.
    void FaceToTarget(Vector3 target, float speed);
    void FaceToDir(Vector3 tardir, float speed);
    void FaceToY(float y, float speed);
    void StartRotate(bool notCount);
    void RotateFinish();

    /// Takes the body's controller values onto one of the entity's own, and disables the body's.
    engine::CharacterController* CreateCharacterController(engine::SceneNode* bodyObject);

    /// The entity's step, with the fight's frame time and time.
    void Update(float deltaTime, float time);
    /// Forgets the move, destroys the controller and drops the scripts' callbacks.
    void Reset();
    /// Resets and lets go of the entity.
    void Clean();

    void Step(const FrameTime& frame) override { Update(frame.deltaTime, frame.time); }
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }

    bool mapEdge = false;
    float moveSpeed = 7;
    float defaultRotaSpeed = 10;
    XGame::ActionX<> onBeginMove;
    XGame::ActionX<> onEndMove;
    int entityType = -1;
    bool loseMomentum = false;
    bool isvkMove = false;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SceneNode> sceneNode;

private:
    /// Standing.
    struct Idle {};
    /// Walking a joystick direction.
    struct Steer {
        Vector3 direction;
    };
    /// Walking straight from point to point over the floor.
    struct PathPoints {};
    /// Walking the corners of a navigation path.
    struct NavPath {};
    /// Following the points that the server sends for another entity.
    struct OtherSync {};
    /// Following the points that the server sends for a player, each with its facing, and going
    /// on for a little while when the next one is late, unless the last point was the final one.
    struct PlayerSync {
        bool final = false;
        /// Forecast steps taken since the last point received, and when the wait after them
        /// began.
        int forecastSteps = 0;
        std::optional<double> graceStart;
    };
    using Mode = std::variant<Idle, Steer, PathPoints, NavPath, OtherSync, PlayerSync>;

    engine::Transform& Moved() const;
    void TurnStep(float deltaTime);
    void GlideStep(float deltaTime);
    void StepMode(Idle& mode, float deltaTime);
    void StepMode(Steer& mode, float deltaTime);
    void StepMode(PathPoints& mode, float deltaTime);
    void StepMode(NavPath& mode, float deltaTime);
    void StepMode(OtherSync& mode, float deltaTime);
    void StepMode(PlayerSync& mode, float deltaTime);
    /// Walks towards the first queued point; `snap` is how far a point may lie before the entity
    /// jumps onto it, `player` the player's record when the points come with facings.
    void QueueStep(float deltaTime, float snap, PlayerSync* player);
    /// Takes the first point, and its facing when one is queued, from the queues.
    void DropPoint();
    /// Queues a short step ahead for a player whose next point is late; false when it may not.
    bool Forecast(PlayerSync& player);
    /// Empties the queue, and the facings that come with it.
    void ClearQueue();

    FightContextPtr m_Fight;
    Mode m_Mode;
    std::vector<Vector3> m_Points;
    /// The facings queued with the player's points, and the last one taken. They are the agent's,
    /// not the player mode's, as the scripts know them: another mode keeps them until the queues
    /// are cleared, and drops a facing with each point it drops.
    std::vector<Vector3> m_SyncDirections;
    Vector3 m_LastDirection;
    bool m_LockMove = false;
    float m_RotaSpeed = 10;
    bool m_IsTurning = false;
    bool m_LockRotate = false;
    bool m_IsMoving = false;
    float m_SlowDownSpeed = 0;
    float m_SlowDownFactor = 5;
    Vector3 m_FaceTarget;
    engine::Quaternion m_FaceTargetRotation;
    engine::Ref<engine::CharacterController> m_NavAgent;
    Vector3 m_TargetPos;
    float m_TargetSpeed = 0;
    engine::Ref<engine::Transform> m_CameraTransform;
    Vector3 m_CameraPlane{1, 0, 1};
};

}  // namespace xgame::fight
