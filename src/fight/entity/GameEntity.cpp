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
#include "fight/MapFtingPro.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/agents/EtAnimAgent.h"
#include "fight/agents/EtAutoJumpAgent.h"
#include "fight/agents/EtAvatarAnimAgent.h"
#include "fight/agents/EtEffectAgent.h"
#include "fight/agents/EtMoveAgent.h"
#include "fight/agents/EtTriggerAgent.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "fight/entity/FTMotionsAgent.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/looks/EtDeadDissolveAgent.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/looks/EtGhostEyeAgent.h"
#include "scene/looks/EtReflectiveAgent.h"

namespace xgame::XGame::Scene {
namespace {

using engine::Vector3;

constexpr const char* kEntityPoolName = "EntityEmpty";
constexpr const char* kAnchorPoolName = "Empty";
constexpr Vector3 kHeadAnchor{0, 3.5f, 0};
constexpr int kLocalPlayer = 0;
constexpr int kBody = 1;
/// The avatar and the animation are polled on every fifth frame only.
constexpr int kAvatarFrames = 5;
/// The volume of an entity whose part has no collider.
constexpr float kDefaultBoxRadius = 1.5f;
constexpr float kDefaultBoxHeight = 1;
constexpr Vector3 kDefaultBoxCenter{0, 0.5f, 0};

engine::Transform* EntityParent() {
    return Mapfting::MapFtingPro::Instance().GetEntityParent();
}

}  // namespace

void BaseEntity::Describe(engine::TypeBuilder<BaseEntity>& type) {
    type.Method<&BaseEntity::LuaReset>("LuaReset")
        .Method<&BaseEntity::CSClean>("CSClean")
        .Method<&BaseEntity::CleanSafe>("CleanSafe");
}

void GameEntity::Describe(engine::TypeBuilder<GameEntity>& type) {
    using E = GameEntity;
    type.Constructor<std::string>("name")
        .Field<&E::s_GTotal>("g_total")
        .Field<&E::invalidAutoJump>("invalidAutoJump")
        .Field<&E::boxRadius>("boxRadius")
        .Field<&E::boxHeight>("boxHeight")
        .Property<&E::GetMoveAgent>("moveAgent")
        .Property<&E::GetMotionAgent>("motionAgent")
        .Property<&E::GetAimAgent>("aimAgent")
        .Property<&E::GetAvatarAgent>("avatarAgent")
        .Property<&E::GetBundAgent>("bundAgent")
        .Property<&E::GetTriggerAgent>("triggerAgent")
        .Property<&E::GetDiffuseAgent>("diffuseAgent")
        .Property<&E::GetReflectiveAgent>("reflectiveAgent")
        .Property<&E::GetDeadDissolveAgent>("deadDissolveAgent")
        .Property<&E::GetGhostEyeAgent>("ghostEyeAgent")
        .Property<&E::GetEffectAgent>("effectAgent")
        .Property<&E::GetCameraPos>("cameraPos")
        .Property<&E::GetCombineID>("combineID")
        .Property<&E::GetTransfrom>("transfrom")
        .Property<&E::GetHeadBarTransfrom>("HeadBarTransfrom")
        .Property<&E::GetStateName, &E::SetStateName>("stateName")
        .Method<&E::InitByLua>("InitByLua(sname, eType, combineid)")
        .Method<&E::GetSkipAgent>("GetSkipAgent(lanuchFun, autoJumpFun)")
        .Method<&E::CreateCameraPos>("CreateCameraPos")
        .Method<&E::TweenCameraPos>("TweenCameraPos(time, target)")
        .Method<&E::SetVisiblely>("SetVisiblely(bol, blimit)")
        .Method<&E::SwitchAvatar>("SwitchAvatar(num)")
        .Method<&E::ChangeBodyModel>("ChangeBodyModel")
        .Method<&E::AnimLoadClean>("AnimLoadClean")
        .Method<&E::GetPartAnimation>("GetPartAnimation(type)")
        .Method<&E::UpdateHUDTextBone>("UpdateHUDTextBone(parType, boneName)")
        .Method<&E::GetPartCollider>("GetPartCollider(type)")
        .Method<&E::CorrectCollider>("CorrectCollider(pType, bodySize)")
        .Method<&E::CreatBodyCharacterCtrl>("CreatBodyCharacterCtrl")
        .Method<&E::ResetBodyTrans>("ResetBodyTrans");
}

GameEntity::GameEntity(const std::string& name) {
    GopManager* pools = GopManager::Instance();
    m_PoolEmpty = pools ? pools->TryGet(GopManager::Empty) : nullptr;
    if (!m_PoolEmpty) throw std::logic_error("the scene-object pools are being destroyed");
    sceneNode = m_PoolEmpty->Get(kEntityPoolName, true);
    sceneNode->SetActive(true);
    sceneNode->SetName(name);
    mtransfrom = &sceneNode->GetTransform();
    EngineExtension::SetParentOEx(*mtransfrom, EntityParent());
    m_HeadTemp = &TakeAnchor("Head_temp")->GetTransform();
    m_HeadTemp->SetLocalPosition(kHeadAnchor);
}

GameEntity::~GameEntity() = default;

engine::Ref<engine::SceneNode> GameEntity::TakeAnchor(const std::string& name) {
    engine::Ref<engine::SceneNode> anchor = m_PoolEmpty->Get(kAnchorPoolName, true);
    anchor->SetActive(true);
    anchor->SetName(name);
    EngineExtension::SetParentOEx(anchor->GetTransform(), &Moved());
    return anchor;
}

engine::SceneNode& GameEntity::Node() const {
    if (!sceneNode) throw std::logic_error("the entity has been released");
    return *sceneNode;
}

void GameEntity::InitByLua(const std::string& sname, int eType, const std::string& combineid) {
    Node().SetName(sname);
    m_CombineID = combineid;
    m_EntityType = eType;
    EntityHeadBarBones::AddItem(combineid, m_HeadTemp.Get());
    if (eType == kLocalPlayer) m_InScnece = true;
    if (m_MoveAgent) m_MoveAgent->entityType = eType;
    if (m_AvatarAgent) {
        m_AvatarAgent->SetEntityType(eType);
        m_AvatarAgent->entityName = sname;
        m_AvatarAgent->combineId = combineid;
    }
    if (m_AutoJumpAgent) m_AutoJumpAgent->entityType = eType;
    if (m_BundAgent) m_BundAgent->entityType = eType;
    EtTriggerAgent* trigger = GetTriggerAgent();
    trigger->combineID = combineid;
    trigger->entityType = eType;
}

GameEntity::MoveAgentPtr GameEntity::GetMoveAgent() {
    if (!m_MoveAgent) {
        m_MoveAgent = std::make_shared<EtMoveAgent>(&Node());
        m_MoveAgent->entityType = m_EntityType;
    }
    return m_MoveAgent;
}

std::shared_ptr<FTMotionsAgent> GameEntity::GetMotionAgent() {
    if (!m_MotionAgent) m_MotionAgent = std::make_shared<FTMotionsAgent>(&Moved());
    return m_MotionAgent;
}

std::shared_ptr<EtAutoJumpAgent> GameEntity::GetSkipAgent(ActionX<std::string> lanuchFun,
                                                          ActionX<int> autoJumpFun) {
    if (!m_AutoJumpAgent)
        m_AutoJumpAgent = std::make_shared<EtAutoJumpAgent>(&Moved(), GetMoveAgent());
    m_AutoJumpAgent->entityType = m_EntityType;
    m_AutoJumpAgent->launghJump = std::move(lanuchFun);
    m_AutoJumpAgent->launghJump2 = std::move(autoJumpFun);
    return m_AutoJumpAgent;
}

std::shared_ptr<ETBoundAgent> GameEntity::GetBundAgent() {
    if (!m_BundAgent) m_BundAgent = std::make_shared<ETBoundAgent>(&Moved(), m_EntityType);
    return m_BundAgent;
}

std::shared_ptr<EtAvatarAnimAgent> GameEntity::GetAvatarAgent() {
    if (m_AvatarAgent) return m_AvatarAgent;
    engine::SceneNode& node = Node();
    if (!m_AvatarObj) {
        m_AvatarObj = engine::SceneNode::Create("AVATAR");
        m_AvatarObj->SetActive(true);
        EngineExtension::SetParentOEx(m_AvatarObj->GetTransform(), &node.GetTransform());
    }
    m_AvatarAgent = EtAvatarAnimAgent::Create(&m_AvatarObj->GetTransform(), m_EntityType);
    m_AvatarAgent->entityName = node.GetName();
    return m_AvatarAgent;
}

std::shared_ptr<EtAnimAgent> GameEntity::GetAimAgent() {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    if (!body) return nullptr;
    if (m_AnimAgent) return m_AnimAgent;
    const engine::Ref<engine::SceneNode> skeleton = body->GetSkeletonSceneNode();
    if (!skeleton) return nullptr;
    m_AnimAgent = std::make_shared<EtAnimAgent>();
    m_AnimAgent->InitAnimator(*skeleton);
    return m_AnimAgent;
}

std::shared_ptr<EtEffectAgent> GameEntity::GetEffectAgent() {
    if (!m_EffectAgent) m_EffectAgent = std::make_shared<EtEffectAgent>(Moved());
    return m_EffectAgent;
}

EtTriggerAgent* GameEntity::GetTriggerAgent() {
    if (m_TriggerAgent) return m_TriggerAgent.Get();
    engine::SceneNode& node = Node();
    EtTriggerAgent* agent = nullptr;
    if (m_EntityType == kLocalPlayer) {
        // A pooled node may bring a monster's agent, or a player's whose handlers a dispose
        // cleared: the player needs its own kind, with this entity's handler.
        auto* local = node.GetComponent<LocalEtTriggerAgent>();
        if (!local) local = &node.AddComponent<LocalEtTriggerAgent>();
        local->getTriggerEnter.Add(this, &GameEntity::OnColliderEnter);
        agent = local;
    } else {
        agent = node.GetComponent<EtTriggerAgent>();
        if (!agent) agent = &node.AddComponent<EtTriggerAgent>();
    }
    agent->live = m_Blive;
    agent->visible = m_Visible;
    agent->inScnece = m_InScnece;
    agent->stateName = m_StateName;
    m_TriggerAgent = agent;
    return agent;
}

std::shared_ptr<XAvatarPart> GameEntity::Part(int type) const {
    return m_AvatarAgent ? m_AvatarAgent->GetPart(type) : nullptr;
}

template <class Agent>
std::shared_ptr<Agent> GameEntity::LookAgent(std::shared_ptr<Agent>& agent) {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    const engine::Ref<engine::SkinnedMeshRenderer> renderer =
        body ? body->GetSkinnedMeshRenderer() : nullptr;
    if (!agent && renderer) agent = std::make_shared<Agent>();
    if (agent) agent->SetRenderer(renderer);
    return agent;
}

std::shared_ptr<EtDiffuseAgent> GameEntity::GetDiffuseAgent() {
    return LookAgent(m_DiffuseAgent);
}

std::shared_ptr<EtReflectiveAgent> GameEntity::GetReflectiveAgent() {
    return LookAgent(m_ReflectiveAgent);
}

std::shared_ptr<EtDeadDissolveAgent> GameEntity::GetDeadDissolveAgent() {
    return LookAgent(m_DeadDissolveAgent);
}

std::shared_ptr<EtGhostEyeAgent> GameEntity::GetGhostEyeAgent() {
    return LookAgent(m_GhostEyeAgent);
}

engine::Transform* GameEntity::CreateCameraPos() {
    if (!m_CameraPos) m_CameraPos = &TakeAnchor("Camera_pos")->GetTransform();
    m_CameraPos->SetLocalPosition(m_HeadTemp ? m_HeadTemp->GetLocalPosition() : kHeadAnchor);
    return m_CameraPos.Get();
}

void GameEntity::TweenCameraPos(float time, engine::Transform* target) {
    if (!m_CameraPos) throw std::logic_error("TweenCameraPos needs CreateCameraPos first");
    if (target) {
        engine::TransformTweens::Move(*m_CameraPos, target->GetPosition(), time);
    } else if (m_HeadTemp) {
        engine::TransformTweens::LocalMove(*m_CameraPos, m_HeadTemp->GetLocalPosition(), time);
    }
}

void GameEntity::SetStateName(const std::optional<std::string>& name) {
    m_StateName = name;
    if (m_TriggerAgent) m_TriggerAgent->stateName = name;
    if (m_AvatarAgent) m_AvatarAgent->stateName = name.value_or("");
}

void GameEntity::SetVisiblely(bool bol, bool blimit) {
    GetAvatarAgent()->SetVisible(bol);
    m_Visible = bol;
    if (m_TriggerAgent) m_TriggerAgent->visible = bol;
    GetBundAgent()->SetLimit(!bol && blimit);
}

void GameEntity::SwitchAvatar(int num) {
    if (const auto anim = std::exchange(m_AnimAgent, nullptr)) anim->Clean();
    GetAvatarAgent()->ShowModel(num);
}

void GameEntity::ChangeBodyModel() {
    if (const auto anim = std::exchange(m_AnimAgent, nullptr)) anim->Clean();
    if (m_DiffuseAgent) m_DiffuseAgent->Restore();
    if (m_ReflectiveAgent) m_ReflectiveAgent->Clean();
    if (m_DeadDissolveAgent) m_DeadDissolveAgent->Clean();
    if (m_GhostEyeAgent) m_GhostEyeAgent->Clean();
    m_DiffuseAgent = nullptr;
    m_ReflectiveAgent = nullptr;
    m_DeadDissolveAgent = nullptr;
    m_GhostEyeAgent = nullptr;
}

void GameEntity::AnimLoadClean() {
    if (m_AnimAgent) m_AnimAgent->Reset();
}

engine::Animation* GameEntity::GetPartAnimation(int type) const {
    const std::shared_ptr<XAvatarPart> part = Part(type);
    if (!part) return nullptr;
    for (const engine::SceneNode* node :
         {part->GetSkeletonSceneNode().Get(), part->GetMeshSceneNode().Get()}) {
        if (!node) continue;
        if (auto* animation = node->GetComponent<engine::Animation>()) return animation;
    }
    return nullptr;
}

void GameEntity::UpdateHUDTextBone(int parType, const std::string& boneName) {
    if (!m_AvatarAgent || !m_CombineID) return;
    const engine::Ref<engine::Transform> bone = m_AvatarAgent->GetBone(parType, boneName);
    if (!bone) return;
    EntityHeadBarBones::RemoveItem(*m_CombineID);
    EntityHeadBarBones::AddItem(*m_CombineID, bone.Get());
}

engine::Collider* GameEntity::GetPartCollider(int type) const {
    const std::shared_ptr<XAvatarPart> part = Part(type);
    if (!part) return nullptr;
    for (const engine::SceneNode* node :
         {part->GetSkeletonSceneNode().Get(), part->GetMeshSceneNode().Get()}) {
        if (!node) continue;
        if (auto* found = node->GetComponentInChildren<engine::Collider>(true)) return found;
    }
    return nullptr;
}

bool GameEntity::CorrectCollider(int pType, float bodySize) {
    if (m_EntityType == kLocalPlayer) return false;
    boxRadius = kDefaultBoxRadius;
    boxHeight = kDefaultBoxHeight;
    m_Collider = Node().GetComponent<engine::Collider>();
    PlaceCollider(GetPartCollider(pType), bodySize);
    m_Collider->SetEnabled(true);
    m_Collider->SetTrigger(false);
    return true;
}

void GameEntity::PlaceCollider(engine::Collider* part, float bodySize) {
    engine::SceneNode& node = Node();
    const auto replaceBy = [&]<class Kind>() -> Kind& {
        if (m_Collider && !dynamic_cast<Kind*>(m_Collider.Get())) {
            engine::Destroy(m_Collider);
            m_Collider = nullptr;
        }
        if (!m_Collider) m_Collider = &node.AddComponent<Kind>();
        return static_cast<Kind&>(*m_Collider);
    };
    if (part) part->SetEnabled(false);
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(part)) {
        auto& own = replaceBy.operator()<engine::CapsuleCollider>();
        const Vector3 center = capsule->GetCenter();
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
        boxRadius = size.x;
        boxHeight = size.y;
        box.SetSize(size);
        box.SetCenter({center.x, center.y * bodySize, center.z});
        return;
    }
    Vector3 center = kDefaultBoxCenter;
    if (auto* controller = dynamic_cast<engine::CharacterController*>(part)) {
        boxRadius = controller->GetRadius() * bodySize;
        boxHeight = controller->GetHeight() * bodySize;
        center = controller->GetCenter();
    }
    box.SetCenter({center.x, center.y * bodySize, center.z});
    box.SetSize({boxRadius, boxHeight, boxRadius});
}

void GameEntity::CreatBodyCharacterCtrl() {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    if (!m_MoveAgent || !body || !body->GetSkeletonSceneNode()) return;
    m_MoveAgent->CreatCharacterCtrl(body->GetSkeletonSceneNode().Get());
}

void GameEntity::ResetBodyTrans() {
    const std::shared_ptr<XAvatarPart> body = Part(kBody);
    const engine::Ref<engine::Transform> skeleton = body ? body->GetTransformSkeleton() : nullptr;
    if (!skeleton) return;
    skeleton->SetLocalPosition({});
    skeleton->SetLocalRotation(engine::Quaternion::Identity());
}

void GameEntity::OnColliderEnter(engine::Collider* other) {
    if (m_AutoJumpAgent && !invalidAutoJump && m_EntityType == kLocalPlayer) {
        m_AutoJumpAgent->OnColliderEnter(other);
    }
}

void GameEntity::Update(float deltaTime, float time) {
    // Each agent is held through its step: a script called from it may drop it.
    if (engine::Time::FrameCount() % kAvatarFrames == 0) {
        if (const auto avatar = m_AvatarAgent) avatar->Update();
        if (const auto anim = m_AnimAgent) anim->Update();
    }
    if (const auto bounds = m_BundAgent) {
        if (m_EntityType > 0) bounds->Update();
        if (m_TriggerAgent) m_TriggerAgent->inScnece = bounds->IsInScreen();
    }
    if (const auto move = m_MoveAgent) move->Update(deltaTime, time);
    if (const auto reflective = m_ReflectiveAgent) reflective->Update(deltaTime, time);
    if (const auto dissolve = m_DeadDissolveAgent) dissolve->Update(deltaTime, time);
    if (const auto effects = m_EffectAgent) effects->Update();
    if (const engine::Ref<EtTriggerAgent> trigger = m_TriggerAgent; trigger && trigger->trigger) {
        trigger->UpdateEx();
    }
    if (const auto motions = m_MotionAgent) motions->Update(time, deltaTime);
    if (const auto jump = m_AutoJumpAgent) jump->Update();
}

void GameEntity::Live(bool lanuchUpdate) {
    engine::SceneNode& node = Node();
    node.SetActive(true);
    EngineExtension::SetParentOEx(node.GetTransform(), EntityParent());
    MPObject::Live(lanuchUpdate);
    if (m_TriggerAgent) m_TriggerAgent->live = true;
    m_Blive = true;
}

void GameEntity::Dead() {
    engine::SceneNode& node = Node();
    node.SetActive(false);
    EngineExtension::SetParentOEx(node.GetTransform(),
                                  Mapfting::MapFtingPro::Instance().GetEntityDead());
    RemoveFrame();
    if (m_TriggerAgent) m_TriggerAgent->live = false;
    m_Blive = false;
}

// Each agent is held through its call, as in the frame step.
void GameEntity::LuaReset() {
    // An entity never initialised has no anchor entry to remove.
    if (m_CombineID) EntityHeadBarBones::RemoveItem(*m_CombineID);
    if (const auto agent = m_BundAgent) agent->Reset();
    if (const auto agent = m_TriggerAgent) agent->Resetx();
    if (const auto agent = m_AutoJumpAgent) agent->Reset();
    if (const auto agent = m_MoveAgent) agent->Reset();
    if (const auto agent = m_MotionAgent) agent->Reset();
    if (const auto agent = m_EffectAgent) agent->Reset();
    if (const auto agent = m_ReflectiveAgent) agent->Reset();
    if (const auto agent = m_DiffuseAgent) agent->Restore();
    if (const auto agent = m_DeadDissolveAgent) agent->Reset();
    if (const auto agent = m_GhostEyeAgent) agent->Reset();
    if (const auto agent = m_AnimAgent) agent->Reset();
    if (const auto agent = m_AvatarAgent) agent->ResetEx();
}

void GameEntity::Dispose() {
    RemoveFrame();
    if (m_CombineID) EntityHeadBarBones::RemoveItem(*m_CombineID);
    if (const auto agent = m_MoveAgent) agent->Clean();
    if (const auto agent = m_AnimAgent) agent->Clean();
    if (const auto agent = m_BundAgent) agent->Clean();
    if (const auto agent = m_AvatarAgent) agent->Clean();
    if (const auto agent = m_AutoJumpAgent) agent->Clean();
    if (const auto trigger = m_TriggerAgent) {
        trigger->getTriggerEnter.Clear();
        trigger->Resetx();
    }
    if (const auto agent = m_MotionAgent) agent->Clean();
    if (const auto agent = m_DiffuseAgent) agent->Restore();
    if (const auto agent = m_ReflectiveAgent) agent->Clean();
    if (const auto agent = m_DeadDissolveAgent) agent->Clean();
    if (const auto agent = m_EffectAgent) agent->Clean();
    if (const auto agent = m_GhostEyeAgent) agent->Clean();
    // The motion and effect agents stay, emptied: scripts read them again after a dispose.
    m_MoveAgent = nullptr;
    m_AnimAgent = nullptr;
    m_BundAgent = nullptr;
    m_AvatarAgent = nullptr;
    m_AutoJumpAgent = nullptr;
    m_TriggerAgent = nullptr;
    m_DiffuseAgent = nullptr;
    m_ReflectiveAgent = nullptr;
    m_DeadDissolveAgent = nullptr;
    m_GhostEyeAgent = nullptr;
}

void GameEntity::CSClean() {
    Dispose();
    if (m_PoolEmpty) {
        if (m_CameraPos) m_PoolEmpty->Release(&m_CameraPos->GetNode(), GopManager::Empty);
        if (m_HeadTemp) m_PoolEmpty->Release(&m_HeadTemp->GetNode(), GopManager::Empty);
        if (sceneNode) m_PoolEmpty->Release(sceneNode, kEntityPoolName);
    }
    if (m_AvatarObj) engine::Destroy(m_AvatarObj);
    // The motion agent outlives the release; its node may go to another entity.
    if (m_MotionAgent) m_MotionAgent->mtransform = nullptr;
    m_CameraPos = nullptr;
    m_HeadTemp = nullptr;
    m_AvatarObj = nullptr;
    mtransfrom = nullptr;
    sceneNode = nullptr;
}

}  // namespace xgame::XGame::Scene
