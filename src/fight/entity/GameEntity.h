#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "fight/entity/BaseEntity.h"
#include "fight/entity/EntityAgents.h"
#include "fight/frame/FightContext.h"

namespace engine {
class Animation;
class Collider;
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame {
class SceneNodePool;
class XAvatarPart;
}  // namespace xgame

namespace xgame::fight {

/// One character of the scene as the framework holds it: a pooled node under the fight's
/// "Entities", a head anchor for its head bar and floating texts, and agents that are made the
/// first time a script or the entity asks for them. Once live, the fight steps it each frame, and
/// it steps its agents in a fixed order: avatar and animation (every fifth frame), visibility,
/// movement, looks, effects, triggers, hit motions and jumps (its table of agents,
/// `EntityAgents.h`).
///
/// Scripts make it and keep it through shared ownership. Agents they hold outlive `Dispose`,
/// which lets go of the entity's transform, and raise an error when asked to move it then.
class GameEntity : public BaseEntity {
public:
    static void Describe(engine::TypeBuilder<GameEntity>& type);

    GameEntity(FightContextPtr fight, const std::string& name);
    ~GameEntity() override;

    void InitByLua(const std::string& sname, int eType, const std::string& combineid);

    /// The agent of that kind, made on first use.
    template <class A>
    std::shared_ptr<A> Agent() {
        return m_Agents.Get<A>(*this, EntityAgentFactories());
    }
    std::shared_ptr<EtAutoJumpAgent> GetSkipAgent(XGame::ActionX<std::string> lanuchFun,
                                                  XGame::ActionX<int> autoJumpFun);
    // The getters that have something to tell scripts are named, so that the Lua reference carries
    // their comments.
    /// The avatar under the entity's own "AVATAR" node.
    std::shared_ptr<EtAvatarAnimAgent> GetAvatarAgent() { return Agent<EtAvatarAnimAgent>(); }
    /// The animation of the body's skeleton; null until the avatar has a body with one.
    std::shared_ptr<EtAnimAgent> GetAimAgent();
    /// Effects carried on the entity, its bones, or where it stands.
    std::shared_ptr<EtEffectAgent> GetEffectAgent() { return Agent<EtEffectAgent>(); }
    EtTriggerAgent* GetTriggerAgent();
    /// The body's back light; null until the body has its skinned mesh, to which every read binds
    /// it again.
    std::shared_ptr<EtDiffuseAgent> GetDiffuseAgent();
    /// The body's reflective flash; null until the body has its skinned mesh, to which every read
    /// binds it again.
    std::shared_ptr<EtReflectiveAgent> GetReflectiveAgent();
    /// The body's death dissolve; null until the body has its skinned mesh, to which every read
    /// binds it again.
    std::shared_ptr<EtDeadDissolveAgent> GetDeadDissolveAgent();
    /// The body's ghost eyes; null until the body has its skinned mesh, to which every read binds
    /// it again.
    std::shared_ptr<EtGhostEyeAgent> GetGhostEyeAgent();

    // Anchors.
    engine::Transform* GetCameraPos() const { return m_CameraPos.Get(); }
    const std::optional<std::string>& GetCombineID() const { return m_CombineID; }
    engine::Transform* GetEntityTransform() const { return transform.Get(); }
    engine::Transform* GetHeadBarTransform() const { return m_HeadTemp.Get(); }
    engine::Transform* CreateCameraPos();
    /// Moves the camera anchor back to the head anchor, or to the target, over `time` seconds.
    void TweenCameraPos(float time, engine::Transform* target);

    const std::optional<std::string>& GetStateName() const { return m_StateName; }
    void SetStateName(const std::optional<std::string>& name);
    int GetEntityType() const { return m_EntityType; }
    bool IsLive() const { return m_Live; }
    bool IsVisible() const { return m_Visible; }
    bool IsInScene() const { return m_InScene; }
    const FightContextPtr& GetFight() const { return m_Fight; }
    /// The entity's node; raises an error once the entity is released.
    engine::SceneNode& Node() const;
    /// The shown avatar's part of that type, or null.
    std::shared_ptr<XAvatarPart> Part(int type) const;
    /// The node that holds the avatar, made on first use.
    engine::Transform& AvatarRoot();

    void SetVisibility(bool bol, bool blimit);
    /// Shows the avatar's model slot `num`, letting go of the animation of the one shown before.
    void SwitchAvatar(int num);
    /// Lets go of the body's animation and look agents; the next read of each binds the new body.
    void ChangeBodyModel();
    /// Drops the animation agent's pending clip loads.
    void AnimLoadClean();
    /// The clip player on the part's skeleton, else on its mesh.
    engine::Animation* GetPartAnimation(int type) const;
    /// Floating texts rise from that bone of the part from now on, when the part has it.
    void UpdateHUDTextBone(int parType, const std::string& boneName);

    engine::Collider* GetPartCollider(int type) const;
    /// Fits the entity's own volume to the part's collider; not for the local player.
    bool CorrectCollider(int pType, float bodySize);
    void CreateBodyCharacterController();
    void ResetBodyTrans();

    /// Hands a jump gate that the local player touched to the auto-jump agent.
    void OnColliderEnter(engine::Collider* other);

    void Update(float deltaTime, float time) override;
    /// The bounds' step in the entity's frame: tested only for entities other than the local
    /// player that have their type, by the entity's type whatever scripts wrote into the agent's;
    /// the trigger agent learns at once whether the entity is on screen.
    void StepAgent(ETBoundAgent& bounds, const FrameTime& frame);
    void Live(bool lanuchUpdate) override;
    void Dead() override;
    void Dispose() override;
    void LuaReset() override;
    void CSClean() override;

    /// Kept for the scripts; nothing here reads it.
    static inline std::map<std::shared_ptr<GameEntity>, bool> s_GTotal;
    /// Blocks the jump on touching a gate.
    bool invalidAutoJump = false;
    float boxRadius = 0.5f;
    float boxHeight = 1;

private:
    /// Releases the agent of that kind and drops it.
    template <class A>
    void DropAgent();
    /// A look of the body: made once the body has its skinned mesh, to which every read binds it.
    template <class Look>
    std::shared_ptr<Look> GetLookAgent();
    engine::Ref<engine::SceneNode> TakeAnchor(const std::string& name);
    void PlaceCollider(engine::Collider* part, float bodySize);
    void ForgetHeadAnchor() const;

    FightContextPtr m_Fight;
    EntityAgents m_Agents;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::Transform> m_HeadTemp;
    engine::Ref<engine::Transform> m_CameraPos;
    std::optional<std::string> m_CombineID;
    bool m_Live = false;
    bool m_Visible = false;
    bool m_InScene = false;
    std::optional<std::string> m_StateName;
    int m_EntityType = -1;
    engine::Ref<SceneNodePool> m_PoolEmpty;
    engine::Ref<engine::SceneNode> m_AvatarObj;
};

}  // namespace xgame::fight
