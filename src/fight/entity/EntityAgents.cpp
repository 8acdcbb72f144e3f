/*
 * Builds each kind of agent for a `GameEntity` when its slot in the agent table is empty. The
 * table stores what a factory returns, and a null result leaves the slot empty, so the next
 * request runs the factory again. Factories copy the entity's state as it is at that moment; later
 * changes reach an agent only when the entity passes them on.
 */
#include "fight/entity/EntityAgents.h"

#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/agents/EtAnimAgent.h"
#include "fight/agents/EtAutoJumpAgent.h"
#include "fight/agents/EtAvatarAnimAgent.h"
#include "fight/agents/EtEffectAgent.h"
#include "fight/agents/EtMoveAgent.h"
#include "fight/agents/EtTriggerAgent.h"
#include "fight/entity/FTMotionsAgent.h"
#include "fight/entity/GameEntity.h"
#include "fight/entity/LookLink.h"
#include "fight/entity/TriggerLink.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/looks/EtDeadDissolveAgent.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/looks/EtGhostEyeAgent.h"
#include "scene/looks/EtReflectiveAgent.h"

namespace xgame::fight {
namespace {

constexpr int kLocalPlayer = 0;
constexpr int kBody = 1;

template <class A>
using Made = std::shared_ptr<A>;

Made<EtAvatarAnimAgent> MakeAvatar(GameEntity& entity) {
    auto avatar =
        EtAvatarAnimAgent::Create(entity.GetFight(), &entity.AvatarRoot(), entity.GetEntityType());
    avatar->entityName = entity.Node().GetName();
    return avatar;
}

/// Needs the body's skeleton.
Made<EtAnimAgent> MakeAnimation(GameEntity& entity) {
    // The part is looked up through the avatar agent, so without that agent there is no body and
    // no animation agent yet.
    const std::shared_ptr<XAvatarPart> body = entity.Part(kBody);
    const engine::Ref<engine::SceneNode> skeleton = body ? body->GetSkeletonSceneNode() : nullptr;
    if (!skeleton) return nullptr;
    auto anim = std::make_shared<EtAnimAgent>();
    anim->InitAnimator(*skeleton);
    return anim;
}

Made<ETBoundAgent> MakeBounds(GameEntity& entity) {
    return std::make_shared<ETBoundAgent>(&entity.Node().GetTransform(), entity.GetEntityType());
}

Made<EtMoveAgent> MakeMove(GameEntity& entity) {
    auto move = std::make_shared<EtMoveAgent>(entity.GetFight(), &entity.Node());
    move->entityType = entity.GetEntityType();
    return move;
}

/// Needs the body's skinned mesh.
template <class Look>
Made<LookLink<Look>> MakeLook(GameEntity& entity) {
    // A null here keeps the slot empty while the mesh is absent, so a look can still be made once
    // the mesh is there.
    const std::shared_ptr<XAvatarPart> body = entity.Part(kBody);
    if (!body || !body->GetSkinnedMeshRenderer()) return nullptr;
    return std::make_shared<LookLink<Look>>(std::make_shared<Look>());
}

Made<EtEffectAgent> MakeEffects(GameEntity& entity) {
    return std::make_shared<EtEffectAgent>(entity.GetFight(), entity.Node().GetTransform());
}

/// The trigger agent is a component of the entity's node, which a pooled node may bring along.
Made<TriggerLink> MakeTrigger(GameEntity& entity) {
    engine::SceneNode& node = entity.Node();
    EtTriggerAgent* agent = nullptr;
    if (entity.GetEntityType() == kLocalPlayer) {
        // A pooled node may bring a monster's agent, or a player's whose handlers a dispose
        // cleared: the player needs its own kind, with this entity's handler.
        auto* local = node.GetComponent<LocalEtTriggerAgent>();
        if (!local) local = &node.AddComponent<LocalEtTriggerAgent>();
        local->getTriggerEnter.Add(&entity, &GameEntity::OnColliderEnter);
        agent = local;
    } else {
        agent = node.GetComponent<EtTriggerAgent>();
        if (!agent) agent = &node.AddComponent<EtTriggerAgent>();
    }
    // Starting values only: from here on the entity writes these fields itself as its state
    // changes.
    agent->live = entity.IsLive();
    agent->visible = entity.IsVisible();
    agent->inScnece = entity.IsInScene();
    agent->stateName = entity.GetStateName();
    return std::make_shared<TriggerLink>(*agent);
}

Made<FTMotionsAgent> MakeMotions(GameEntity& entity) {
    return std::make_shared<FTMotionsAgent>(&entity.Node().GetTransform());
}

// The jump agent is handed the entity's move agent, which may be made during this call. Filling
// another slot of the table does not move the slot being filled, since both are elements of one
// tuple.
Made<EtAutoJumpAgent> MakeAutoJump(GameEntity& entity) {
    return std::make_shared<EtAutoJumpAgent>(&entity.Node().GetTransform(),
                                             entity.Agent<EtMoveAgent>());
}

}  // namespace

// The tuple is positional, so the entries must follow the order of kinds in `EntityAgents`; a
// swapped pair does not compile, as each factory returns a different type. `AgentTable::Get` picks
// a factory by that type, which is why a kind may appear only once.
const EntityAgents::Factories& EntityAgentFactories() {
    static const EntityAgents::Factories s_Factories{
        MakeAvatar,
        MakeAnimation,
        MakeBounds,
        MakeMove,
        MakeLook<EtReflectiveAgent>,
        MakeLook<EtDeadDissolveAgent>,
        MakeEffects,
        MakeTrigger,
        MakeMotions,
        MakeAutoJump,
        MakeLook<EtDiffuseAgent>,
        MakeLook<EtGhostEyeAgent>,
    };
    return s_Factories;
}

}  // namespace xgame::fight
