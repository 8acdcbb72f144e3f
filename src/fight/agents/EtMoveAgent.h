#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
class CharacterController;
class NavMeshPath;
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::XGame::Scene {

/// Moves and turns one entity in one mode at a time: by a joystick direction relative to the
/// camera, along path points, along a navigation path, or after the positions that the server
/// sends. Positions follow the floor below; the direction step, cruise and offsets go through the
/// character controller, and do nothing without one. The entity steps it each frame.
class EtMoveAgent : public engine::SharedObject {
public:
    using Vector3 = engine::Vector3;

    enum class MoveMode {
        None = 1,
        VsKeyboard,
        FindNav,
        FindNavFight,
        PathPoint,
        SyncPointOther,
        SyncPointPlayer,
        SyncPointPlayerFinal,
    };

    static void Describe(engine::TypeBuilder<EtMoveAgent>& type);

    explicit EtMoveAgent(engine::SceneNode* target);

    // Speed and state.
    float GetMoveSpeed() const { return moveSpeed; }
    /// Approached gradually by the frame step; speeds start at 0, so a move slows down until a
    /// script sets one.
    void SetMoveSpeed(float speed) { m_TargetmSpeed = speed; }
    bool GetLockMove() const { return m_LockMove; }
    void SetLockMove(bool lock) { m_LockMove = lock; }
    bool GetLockRotate() const { return m_LockRotate; }
    void SetLockRotate(bool lock) { m_LockRotate = lock; }
    bool IsMoveing() const { return m_IsMoveing; }
    Vector3 GetCtargetPos() const { return m_MtargetPos; }
    void SetCtargetPos(Vector3 pos) { m_MtargetPos = pos; }
    /// The destination's x; y and z follow.
    float TargetPos(float& y, float& z) const;
    /// The facing direction's x; y and z follow.
    float TargetDir(float& y, float& z) const;
    const std::vector<Vector3>& GetSyncList() const { return m_SyncList; }
    engine::CharacterController* GetCharacterCtrl() const;
    engine::Transform* GetCameraTransform();
    bool IsFtStoping() const;
    void StartSlowDown(float factor);
    void StopSlowDown() { m_SlowDownspeed = 0; }

    // Starting and ending.
    void StartMove();
    void MoveFinish(bool callLua);
    void Stop(bool callLua);
    void ResetMove();

    // Movers.
    void VSKeyBoardMove(float h, float v);
    Vector3 ConverstDirection(float h, float v);
    void PathPointMove(const std::vector<Vector3>& pos);
    void PathPointMove(Vector3 pos);
    void PathPointMoveXYZ(float x, float y, float z) { PathPointMove(Vector3(x, y, z)); }
    void SyncPointMove(Vector3 pos, Vector3 dir, bool isPlayer, bool isFinal);
    void SyncPlayerPointMove(float x, float y, float z, float dx, float dy, float dz);
    void SyncPlayerPointMoveFainel(float x, float y, float z, float dx, float dy, float dz);
    void OtherPointMove(float x, float y, float z);
    bool FightNavMove(Vector3 tarPos, float offsetDis);
    bool FightNavMoveXYZ(float x, float y, float z, float offsetDis);
    void NavFindMove(Vector3 pos);
    void NavFindMoveXYZ(float x, float y, float z);
    void NavFindMovePath(const engine::NavMeshPath& path);
    void CalculatePath(Vector3 tarPos, engine::NavMeshPath& path) const;
    void NavMoveOffset(Vector3 offset);
    void NavMoveOffsetXYZ(float x, float y, float z);
    void UpdateCruiseControl(float deltaTime);

    // Turning.
    void FaceToTarget(Vector3 target, float speed);
    void FaceToDir(Vector3 tardir, float speed);
    void FaceToY(float y, float speed);
    void StartRotate(bool notCount);
    void RotateFinish();

    /// Takes the body's controller values onto one of the entity's own, and disables the body's.
    engine::CharacterController* CreatCharacterCtrl(engine::SceneNode* bodyObject);

    /// The entity's step, with the fight's frame time and time.
    void Update(float deltaTime, float time);
    /// Forgets the move, destroys the controller and drops the scripts' callbacks.
    void Reset();
    /// Resets and lets go of the entity.
    void Clean();

    bool mapEdge = false;
    float moveSpeed = 7;
    float defaultRotaSpeed = 10;
    ActionX<> onBeginMove;
    ActionX<> onEndMove;
    int entityType = -1;
    bool loseMomentum = false;
    bool isvkMove = false;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SceneNode> sceneNode;
    /// The last arguments of the player sync, fight navigation, navigation and offset calls.
    Vector3 spmPos, spmDir, fnmPos, nafMoPos, nvOPos;

private:
    engine::Transform& Moved() const;
    void TurnStep(float deltaTime);
    void GlideStep(float deltaTime);
    void ModeStep(float deltaTime);
    void DirectionStep(float deltaTime);
    void PathPointStep(float deltaTime);
    bool QueueStep(float deltaTime);
    /// Takes the first point, and its direction, from the queues.
    void DropPoint();
    /// Queues a short step ahead for a player whose next point is late; false when it may not.
    bool Forecast();
    bool IsPlayerSync() const;

    bool m_LockMove = false;
    float m_RotaSpeed = 10;
    bool m_IsTurning = false;
    bool m_LockRotate = false;
    bool m_IsMoveing = false;
    float m_SlowDownspeed = 0;
    float m_SlowDownFactor = 5;
    MoveMode m_Mode = MoveMode::None;
    Vector3 m_FaceTarget;
    engine::Quaternion m_FaceTarQua;
    engine::Ref<engine::CharacterController> m_NavAgent;
    Vector3 m_MtargetPos;
    float m_TargetmSpeed = 0;
    /// Forecast steps taken since the last point received, and when the wait after them began.
    int m_ForecastSteps = 0;
    std::optional<double> m_GraceStart;
    engine::Ref<engine::Transform> m_CameraTransform;
    Vector3 m_SsVector3{1, 0, 1};
    Vector3 m_MoveDirction;
    std::vector<Vector3> m_SyncList;
    std::vector<Vector3> m_SynDirList;
    Vector3 m_LastDir;
    std::shared_ptr<engine::NavMeshPath> m_Ftpath;
    std::shared_ptr<engine::NavMeshPath> m_Nvpath;
};

}  // namespace xgame::XGame::Scene
