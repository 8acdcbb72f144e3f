/*
 * Carries one fight entity from a pooled scene node to its release. The constructor takes the node
 * and a head anchor, `InitByLua` gives it a name, type and combined id, and agents are made when
 * first asked for. Agents that depend on the body reach it through the avatar agent's parts, and
 * are dropped when the model changes. The entity keeps its live, visible and state-name values
 * itself and copies them to the agents concerned. `Dead` only hides and parks the entity,
 * `Dispose` releases its agents, and `CSClean` also gives up its nodes, after which it cannot be
 * used.
 */
#include "fight/entity/GameEntity.h"

#include <stdexcept>

#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/nodes/EngineExtension.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/agents/EtAnimAgent.h"
#include "fight/agents/EtAutoJumpAgent.h"
#include "fight/agents/EtAvatarAnimAgent.h"
#include "fight/agents/EtEffectAgent.h"
#include "fight/agents/EtMoveAgent.h"
#include "fight/agents/EtTriggerAgent.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "fight/entity/FTMotionsAgent.h"
#include "fight/entity/LookLink.h"
#include "fight/entity/TriggerLink.h"
#include "fight/frame/FightRoots.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/looks/EtDeadDissolveAgent.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/looks/EtGhostEyeAgent.h"
#include "scene/looks/EtReflectiveAgent.h"

namespace xgame::fight {
namespace {

using engine::Vector3;

// Entity nodes may carry components from an earlier use, so they are taken and given back under a
// name of their own, apart from the bare anchors.
constexpr const char* kEntityPoolName = "EntityEmpty";
constexpr const char* kAnchorPoolName = "Empty";
constexpr Vector3 kHeadAnchor{0, 3.5f, 0};
constexpr int kLocalPlayer = 0;
constexpr int kBody = 1;
/// The volume of an entity whose part has no collider.
constexpr float kDefaultBoxRadius = 1.5f;
constexpr float kDefaultBoxHeight = 1;
// With the default height of 1, a centre at 0.5 makes the box span 0 to 1, so it stands on the
// node's origin when the body size is 1.
constexpr Vector3 kDefaultBoxCenter{0, 0.5f, 0};

}  // namespace

void GameEntity::Describe(engine::TypeBuilder<GameEntity>& type) {
    using E = GameEntity;
    // Scripts find members by these strings, so each must stay exactly as spelt, even where it
    // differs from the C++ name: `aimAgent`, for one, gives the animation agent.
    type.Field<&E::s_GTotal>("g_total")
        .Field<&E::invalidAutoJump>("invalidAutoJump")
        .Field<&E::boxRadius>("boxRadius")
        .Field<&E::boxHeight>("boxHeight")
        .Property<&E::Agent<EtMoveAgent>>("moveAgent")
        .Property<&E::Agent<FTMotionsAgent>>("motionAgent")
        .Property<&E::GetAimAgent>("aimAgent")
        .Property<&E::GetAvatarAgent>("avatarAgent")
        .Property<&E::Agent<ETBoundAgent>>("bundAgent")
        .Property<&E::GetTriggerAgent>("triggerAgent")
        .Property<&E::GetDiffuseAgent>("diffuseAgent")
        .Property<&E::GetReflectiveAgent>("reflectiveAgent")
        .Property<&E::GetDeadDissolveAgent>("deadDissolveAgent")
        .Property<&E::GetGhostEyeAgent>("ghostEyeAgent")
        .Property<&E::GetEffectAgent>("effectAgent")
        .Property<&E::GetCameraPos>("cameraPos")
        .Property<&E::GetCombineID>("combineID")
        .Property<&E::GetEntityTransform>("transfrom")
        .Property<&E::GetHeadBarTransform>("HeadBarTransfrom")
        .Property<&E::GetStateName, &E::SetStateName>("stateName")
        .Method<&E::InitByLua>("InitByLua(sname, eType, combineid)")
        .Method<&E::GetSkipAgent>("GetSkipAgent(lanuchFun, autoJumpFun)")
        .Method<&E::CreateCameraPos>("CreateCameraPos")
        .Method<&E::TweenCameraPos>("TweenCameraPos(time, target)")
        .Method<&E::SetVisibility>("SetVisiblely(bol, blimit)")
        .Method<&E::SwitchAvatar>("SwitchAvatar(num)")
        .Method<&E::ChangeBodyModel>("ChangeBodyModel")
        .Method<&E::AnimLoadClean>("AnimLoadClean")
        .Method<&E::GetPartAnimation>("GetPartAnimation(type)")
        .Method<&E::UpdateHUDTextBone>("UpdateHUDTextBone(parType, boneName)")
        .Method<&E::GetPartCollider>("GetPartCollider(type)")
        .Method<&E::CorrectCollider>("CorrectCollider(pType, bodySize)")
        .Method<&E::CreateBodyCharacterController>("CreatBodyCharacterCtrl")
        .Method<&E::ResetBodyTrans>("ResetBodyTrans");
}

GameEntity::GameEntity(FightContextPtr fight, const std::string& name) : m_Fight(std::move(fight)) {
    GopManager* pools = m_Fight->GetPools();
    m_PoolEmpty = pools ? pools->TryGet(GopManager::Empty) : nullptr;
    // Thrown before any node is taken, so there is nothing to give back.
    if (!m_PoolEmpty) throw std::logic_error("the scene-object pools are being destroyed");
    sceneNode = m_PoolEmpty->Get(kEntityPoolName, true);
    sceneNode->SetActive(true);
    sceneNode->SetName(name);
    transform = &sceneNode->GetTransform();
    EngineExtension::SetParentOEx(*transform, m_Fight->roots->GetEntityParent());
    m_HeadTemp = &TakeAnchor("Head_temp")->GetTransform();
    // Set after the anchor has its parent, because the position is relative to it.
    m_HeadTemp->SetLocalPosition(kHeadAnchor);
}

GameEntity::~GameEntity() = default;

// Takes a bare node from the pool and sets its active state, name and parent anew, whatever its
// last user left. `CSClean` has to give back each anchor taken here.
engine::Ref<engine::SceneNode> GameEntity::TakeAnchor(const std::string& name) {
    engine::Ref<engine::SceneNode> anchor = m_PoolEmpty->Get(kAnchorPoolName, true);
    anchor->SetActive(true);
    anchor->SetName(name);
    EngineExtension::SetParentOEx(anchor->GetTransform(), &Moved());
    return anchor;
}

// Throws once `CSClean` has cleared the node, so callers may use the result without a check.
engine::SceneNode& GameEntity::Node() const {
    if (!sceneNode) throw std::logic_error("the entity has been released");
    return *sceneNode;
}

void GameEntity::InitByLua(const std::string& sname, int eType, const std::string& combineid) {
    Node().SetName(sname);
    m_CombineID = combineid;
    // Must be set before `GetTriggerAgent` below, whose factory chooses the component for the
    // local player by this type.
    m_EntityType = eType;
    // An anchor already held under this id stays in place, since `AddItem` does not overwrite.
    EntityHeadBarBones::AddItem(combineid, m_HeadTemp.Get());
    if (eType == kLocalPlayer) m_InScene = true;
    // Only agents that already exist are updated here; the move, avatar and bounds factories read
    // the type when they make theirs later.
    if (const auto& move = m_Agents.Find<EtMoveAgent>()) move->entityType = eType;
    if (const auto& avatar = m_Agents.Find<EtAvatarAnimAgent>()) {
        avatar->SetEntityType(eType);
        avatar->entityName = sname;
        avatar->combineId = combineid;
    }
    if (const auto& jump = m_Agents.Find<EtAutoJumpAgent>()) jump->entityType = eType;
    if (const auto& bounds = m_Agents.Find<ETBoundAgent>()) bounds->entityType = eType;
    // Unlike the others, the trigger agent is made here if it is missing.
    EtTriggerAgent* trigger = GetTriggerAgent();
    trigger->combineID = combineid;
    trigger->entityType = eType;
}

std::shared_ptr<EtAutoJumpAgent> GameEntity::GetSkipAgent(XGame::ActionX<std::string> lanuchFun,
                                                          XGame::ActionX<int> autoJumpFun) {
    const std::shared_ptr<EtAutoJumpAgent> jump = Agent<EtAutoJumpAgent>();
    // The factory does not set the type, so it is set here; each call also replaces both
    // callbacks.
    jump->entityType = m_EntityType;
    jump->launghJump = std::move(lanuchFun);
    jump->launghJump2 = std::move(autoJumpFun);
    return jump;
}

engine::Transform& GameEntity::AvatarRoot() {
    // Asked for first, so that a released entity throws before a node is created that nothing
    // would destroy.
    engine::SceneNode& node = Node();
    if (!m_AvatarObj) {
        m_AvatarObj = engine::SceneNode::Create("AVATAR");
        m_AvatarObj->SetActive(true);
        EngineExtension::SetParentOEx(m_AvatarObj->GetTransform(), &node.GetTransform());
    }
    return m_AvatarObj->GetTransform();
}

std::shared_ptr<EtAnimAgent> GameEntity::GetAimAgent() {
    // Without a body the answer is null, even if an animation agent is still held.
    if (!Part(kBody)) return nullptr;
    return Agent<EtAnimAgent>();
}

EtTriggerAgent* GameEntity::GetTriggerAgent() {
    std::shared_ptr<TriggerLink>& link = m_Agents.Slot<TriggerLink>();
    // A link whose component is gone is dropped, so that `Agent` runs the factory again instead of
    // returning the empty link.
    if (link && !link->Get()) link = nullptr;
    return Agent<TriggerLink>()->Get();
}

std::shared_ptr<XAvatarPart> GameEntity::Part(int type) const {
    // `Find` rather than `Agent`: looking up a part must not make an avatar as a side effect.
    const auto& avatar = m_Agents.Find<EtAvatarAnimAgent>();
    return avatar ? avatar->GetPart(type) : nullptr;
}

template <class Look>
std::shared_ptr<Look> GameEntity::GetLookAgent() {
    // Null until the body has a skinned mesh, because the factory then makes nothing.
    const std::shared_ptr<LookLink<Look>> link = Agent<LookLink<Look>>();
    if (!link) return nullptr;
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    // The renderer is handed over on every request, not just the first, so the look follows the
    // body's present mesh, or gets null when there is none.
    link->Get()->SetRenderer(body ? body->GetSkinnedMeshRenderer() : nullptr);
    return link->Get();
}

std::shared_ptr<EtDiffuseAgent> GameEntity::GetDiffuseAgent() {
    return GetLookAgent<EtDiffuseAgent>();
}

std::shared_ptr<EtReflectiveAgent> GameEntity::GetReflectiveAgent() {
    return GetLookAgent<EtReflectiveAgent>();
}

std::shared_ptr<EtDeadDissolveAgent> GameEntity::GetDeadDissolveAgent() {
    return GetLookAgent<EtDeadDissolveAgent>();
}

std::shared_ptr<EtGhostEyeAgent> GameEntity::GetGhostEyeAgent() {
    return GetLookAgent<EtGhostEyeAgent>();
}

template <class A>
void GameEntity::DropAgent() {
    // The slot is emptied before the release call, so a script called from it finds no agent
    // there, while the local pointer keeps the agent alive until the call ends. `OutlivesRelease`
    // is not consulted here.
    if (const std::shared_ptr<A> agent = std::exchange(m_Agents.Slot<A>(), nullptr)) {
        static_cast<EntityAgent&>(*agent).OnEntityRelease();
    }
}

engine::Transform* GameEntity::CreateCameraPos() {
    // The anchor is taken once and reused; each call puts it back at the head's local position, or
    // at the default height if the head anchor is gone.
    if (!m_CameraPos) m_CameraPos = &TakeAnchor("Camera_pos")->GetTransform();
    m_CameraPos->SetLocalPosition(m_HeadTemp ? m_HeadTemp->GetLocalPosition() : kHeadAnchor);
    return m_CameraPos.Get();
}

void GameEntity::TweenCameraPos(float time, engine::Transform* target) {
    if (!m_CameraPos) throw std::logic_error("TweenCameraPos needs CreateCameraPos first");
    // The target's position is read once, so the tween ends where the target stood at the call,
    // even if it moves on. A null target sends the camera anchor back to the head.
    if (target) {
        engine::TransformTweens::Move(*m_CameraPos, target->GetPosition(), time);
    } else if (m_HeadTemp) {
        engine::TransformTweens::LocalMove(*m_CameraPos, m_HeadTemp->GetLocalPosition(), time);
    }
}

void GameEntity::SetStateName(const std::optional<std::string>& name) {
    m_StateName = name;
    if (const auto& link = m_Agents.Find<TriggerLink>(); link && link->Get()) {
        // The trigger agent keeps the difference between no name and an empty one; the avatar
        // agent gets an empty string for both.
        link->Get()->stateName = name;
    }
    if (const auto& avatar = m_Agents.Find<EtAvatarAnimAgent>()) {
        avatar->stateName = name.value_or("");
    }
}

void GameEntity::SetVisibility(bool bol, bool blimit) {
    // Makes the avatar agent if it is missing, as the last line does for the bounds agent.
    Agent<EtAvatarAnimAgent>()->SetVisible(bol);
    m_Visible = bol;
    if (const auto& link = m_Agents.Find<TriggerLink>(); link && link->Get()) {
        link->Get()->visible = bol;
    }
    // The limit is on only when hiding with `blimit` set: (false, true) turns it on, while (true,
    // true) and (false, false) turn it off.
    Agent<ETBoundAgent>()->SetLimit(!bol && blimit);
}

void GameEntity::SwitchAvatar(int num) {
    // The animation agent was set up on the old body's skeleton, so it is dropped and the next
    // request makes one for the new body.
    DropAgent<EtAnimAgent>();
    Agent<EtAvatarAnimAgent>()->ShowModel(num);
}

// Drops the agents that were built on the body's skeleton or mesh. Each is made again on request
// once the new body can supply what it needs; movement, bounds, effects and triggers stay.
void GameEntity::ChangeBodyModel() {
    DropAgent<EtAnimAgent>();
    DropAgent<LookLink<EtDiffuseAgent>>();
    DropAgent<LookLink<EtReflectiveAgent>>();
    DropAgent<LookLink<EtDeadDissolveAgent>>();
    DropAgent<LookLink<EtGhostEyeAgent>>();
}

void GameEntity::AnimLoadClean() {
    if (const auto& anim = m_Agents.Find<EtAnimAgent>()) anim->Reset();
}

engine::Animation* GameEntity::GetPartAnimation(int type) const {
    const std::shared_ptr<XAvatarPart> part = Part(type);
    if (!part) return nullptr;
    // The skeleton node comes first, then the mesh node, and only the nodes themselves are
    // searched, not their children.
    for (const engine::SceneNode* node :
         {part->GetSkeletonSceneNode().Get(), part->GetMeshSceneNode().Get()}) {
        if (!node) continue;
        if (auto* animation = node->GetComponent<engine::Animation>()) return animation;
    }
    return nullptr;
}

void GameEntity::UpdateHUDTextBone(int parType, const std::string& boneName) {
    const auto& avatar = m_Agents.Find<EtAvatarAnimAgent>();
    if (!avatar || !m_CombineID) return;
    const engine::Ref<engine::Transform> bone = avatar->GetBone(parType, boneName);
    // A bone that is not found leaves the present anchor in use.
    if (!bone) return;
    // The old entry has to go first, because `AddItem` keeps an anchor that the id already has.
    EntityHeadBarBones::RemoveItem(*m_CombineID);
    EntityHeadBarBones::AddItem(*m_CombineID, bone.Get());
}

engine::Collider* GameEntity::GetPartCollider(int type) const {
    const std::shared_ptr<XAvatarPart> part = Part(type);
    if (!part) return nullptr;
    for (const engine::SceneNode* node :
         {part->GetSkeletonSceneNode().Get(), part->GetMeshSceneNode().Get()}) {
        if (!node) continue;
        // Unlike the animation lookup, this one searches below the node as well.
        if (auto* found = node->GetComponentInChildren<engine::Collider>(true)) return found;
    }
    return nullptr;
}

bool GameEntity::CorrectCollider(int pType, float bodySize) {
    if (m_EntityType == kLocalPlayer) return false;
    // Back to the defaults, since `PlaceCollider` writes the size only when the part gives one;
    // otherwise the last body's size would remain.
    boxRadius = kDefaultBoxRadius;
    boxHeight = kDefaultBoxHeight;
    // The node may already carry a collider, which `PlaceCollider` keeps if it is of the right
    // kind.
    m_Collider = Node().GetComponent<engine::Collider>();
    PlaceCollider(GetPartCollider(pType), bodySize);
    // Never null here: each path through `PlaceCollider` finds or adds a collider.
    m_Collider->SetEnabled(true);
    m_Collider->SetTrigger(false);
    return true;
}

void GameEntity::PlaceCollider(engine::Collider* part, float bodySize) {
    engine::SceneNode& node = Node();
    // Returns the entity's own collider as the wanted kind: one that matches is kept, another kind
    // is destroyed and a new one added. The kind cannot be deduced from arguments, hence the
    // explicit `operator()` in the calls.
    const auto replaceBy = [&]<class Kind>() -> Kind& {
        if (m_Collider && !dynamic_cast<Kind*>(m_Collider.Get())) {
            engine::Destroy(m_Collider);
            m_Collider = nullptr;
        }
        if (!m_Collider) m_Collider = &node.AddComponent<Kind>();
        return static_cast<Kind&>(*m_Collider);
    };
    // The part's collider serves only as a pattern for the entity's own, so it is switched off.
    if (part) part->SetEnabled(false);
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(part)) {
        auto& own = replaceBy.operator()<engine::CapsuleCollider>();
        const Vector3 center = capsule->GetCenter();
        // Of the centre only the height is scaled. With a body size of 1.5, a centre of (0, 1, 0)
        // becomes (0, 1.5, 0), a radius of 0.5 becomes 0.75 and a height of 2 becomes 3.
        own.SetCenter({center.x, center.y * bodySize, center.z});
        boxRadius = capsule->GetRadius() * bodySize;
        boxHeight = capsule->GetHeight() * bodySize;
        own.SetRadius(boxRadius);
        own.SetHeight(boxHeight);
        return;
    }
    auto& box = replaceBy.operator()<engine::BoxCollider>();
    if (auto* partBox = dynamic_cast<engine::BoxCollider*>(part)) {
        const Vector3 size = partBox->GetSize() * bodySize;
        const Vector3 center = partBox->GetCenter();
        // For a box, `boxRadius` holds the full width along x, not half of it.
        boxRadius = size.x;
        boxHeight = size.y;
        box.SetSize(size);
        box.SetCenter({center.x, center.y * bodySize, center.z});
        return;
    }
    // Reached with a character controller, another kind of collider or no part at all; the last
    // two keep the default size.
    Vector3 center = kDefaultBoxCenter;
    if (auto* controller = dynamic_cast<engine::CharacterController*>(part)) {
        boxRadius = controller->GetRadius() * bodySize;
        boxHeight = controller->GetHeight() * bodySize;
        center = controller->GetCenter();
    }
    box.SetCenter({center.x, center.y * bodySize, center.z});
    // `boxRadius` is the full side along x and z, so the defaults give a box of 1.5 by 1 by 1.5.
    box.SetSize({boxRadius, boxHeight, boxRadius});
}

void GameEntity::CreateBodyCharacterController() {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    const auto& move = m_Agents.Find<EtMoveAgent>();
    // Does nothing until the entity has both a move agent and a body with a skeleton; neither is
    // made here.
    if (!move || !body || !body->GetSkeletonSceneNode()) return;
    move->CreateCharacterController(body->GetSkeletonSceneNode().Get());
}

void GameEntity::ResetBodyTrans() {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    const engine::Ref<engine::Transform> skeleton = body ? body->GetTransformSkeleton() : nullptr;
    if (!skeleton) return;
    // Position and rotation go back to those of the parent; the scale is left as it is.
    skeleton->SetLocalPosition({});
    skeleton->SetLocalRotation(engine::Quaternion::Identity());
}

void GameEntity::OnColliderEnter(engine::Collider* other) {
    // Held by copy, so the agent lives through its own call even if a script drops it. `Find`
    // keeps a collision from making a jump agent.
    const std::shared_ptr<EtAutoJumpAgent> jump = m_Agents.Find<EtAutoJumpAgent>();
    if (jump && !invalidAutoJump && m_EntityType == kLocalPlayer) jump->OnColliderEnter(other);
}

void GameEntity::Update(float deltaTime, float time) {
    m_Agents.Step(*this, {deltaTime, time, engine::Time::FrameCount()});
}

// `AgentTable` calls this in place of the bounds agent's own `Step`, because it finds a matching
// `StepAgent` on the owner. If the signature stops matching, the table falls back to the agent's
// `Step` without a compile error, and the trigger agent no longer gets its screen state.
void GameEntity::StepAgent(ETBoundAgent& bounds, const FrameTime& /*frame*/) {
    if (m_EntityType > 0) bounds.Update();
    if (const auto& link = m_Agents.Find<TriggerLink>(); link && link->Get()) {
        // Copied on every step, for every entity type. Bounds come before triggers in the table,
        // so the trigger agent sees this frame's value.
        link->Get()->inScnece = bounds.IsInScreen();
    }
}

void GameEntity::Live(bool lanuchUpdate) {
    engine::SceneNode& node = Node();
    node.SetActive(true);
    EngineExtension::SetParentOEx(node.GetTransform(), m_Fight->roots->GetEntityParent());
    // Called once the node is active and back under the entity parent.
    MPObject::Live(lanuchUpdate);
    if (const auto& link = m_Agents.Find<TriggerLink>(); link && link->Get()) {
        link->Get()->live = true;
    }
    m_Live = true;
}

// The reverse of `Live`: the node is hidden and moved under the parent for dead entities. Agents
// and their state are kept, so `Live` can bring the entity back.
void GameEntity::Dead() {
    engine::SceneNode& node = Node();
    node.SetActive(false);
    EngineExtension::SetParentOEx(node.GetTransform(), m_Fight->roots->GetEntityDead());
    RemoveFrame();
    if (const auto& link = m_Agents.Find<TriggerLink>(); link && link->Get()) {
        link->Get()->live = false;
    }
    m_Live = false;
}

void GameEntity::ForgetHeadAnchor() const {
    // An entity never initialised has no anchor entry to remove.
    if (m_CombineID) EntityHeadBarBones::RemoveItem(*m_CombineID);
}

// Agents, node and combined id are kept. The head anchor is not: it returns with the next
// `InitByLua` or a successful `UpdateHUDTextBone`.
void GameEntity::LuaReset() {
    ForgetHeadAnchor();
    m_Agents.Reset();
}

// Can run again, as it does when `CSClean` follows: removing an absent id does nothing, and agents
// already dropped are skipped.
void GameEntity::Dispose() {
    RemoveFrame();
    ForgetHeadAnchor();
    m_Agents.Release();
}

void GameEntity::CSClean() {
    // Agents are released first, while the nodes they work on still belong to this entity.
    Dispose();
    if (m_PoolEmpty) {
        // The anchors go back before the entity's own node, each under the pool name it belongs
        // to.
        if (m_CameraPos) m_PoolEmpty->Release(&m_CameraPos->GetNode(), GopManager::Empty);
        if (m_HeadTemp) m_PoolEmpty->Release(&m_HeadTemp->GetNode(), GopManager::Empty);
        if (sceneNode) m_PoolEmpty->Release(sceneNode, kEntityPoolName);
    }
    // This node was created rather than taken from the pool, so it is destroyed.
    if (m_AvatarObj) engine::Destroy(m_AvatarObj);
    // The motion agent outlives the release; its node may go to another entity.
    if (const auto& motions = m_Agents.Find<FTMotionsAgent>()) motions->mtransform = nullptr;
    // With the references cleared, a second call gives nothing back twice, and `Node` throws from
    // now on.
    m_CameraPos = nullptr;
    m_HeadTemp = nullptr;
    m_AvatarObj = nullptr;
    transform = nullptr;
    sceneNode = nullptr;
}

}  // namespace xgame::fight
