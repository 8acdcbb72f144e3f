#pragma once

#include <memory>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"
#include "fight/agents/EntityAgent.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace xgame {
class AutoJumpGroup;
class AutoJumpLinks;
class SkipTriggerScript;
}  // namespace xgame

namespace xgame::fight {

class EtMoveAgent;

/// Jumps the local player through the gates and along the jump links it touches: locks its
/// movement, faces the landing point and asks the scripts to play the jump, which end it with
/// `StopJump`. The last gate is remembered until the entity walks away from its landing point,
/// so that touching the gate's far end on landing does not jump back.
class EtAutoJumpAgent : public engine::SharedObject, public EntityAgent {
public:
    static void Describe(engine::TypeBuilder<EtAutoJumpAgent>& type);

    EtAutoJumpAgent(engine::Transform* trans, std::shared_ptr<EtMoveAgent> moAt);

    bool IsGroupJump() const { return static_cast<bool>(m_LastGroup); }
    bool LastSkip() const;

    void OnColliderEnter(engine::Collider* other);
    void Update();
    void StopJump();
    void ResetOld();
    void Reset();
    /// Resets and lets go of the movement.
    void Clean();

    void Step(const FrameTime& /*frame*/) override { Update(); }
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }

    engine::Vector3 endPos;
    XGame::ActionX<std::string> launghJump;
    XGame::ActionX<int> launghJump2;
    int entityType = -1;

private:
    void GateJump(const SkipTriggerScript& gate);
    void LinkJump(AutoJumpLinks& link);
    /// Remembers the ends, and forgets a destination that lies at the start.
    void TakeEnds(engine::Transform* start, engine::Transform* end);
    /// Locks the movement and faces the landing point.
    void BeginJump();

    engine::Ref<engine::Transform> m_Transform;
    bool m_IsJumping = false;
    engine::Ref<AutoJumpGroup> m_LastGroup;
    std::shared_ptr<EtMoveAgent> m_MoveAgent;
    engine::Ref<engine::Transform> m_LastEndTrigger;
    engine::Ref<engine::Transform> m_LastStartTrigger;
};

}  // namespace xgame::fight
