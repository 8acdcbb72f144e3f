#include "scene/avatar/XAvatarPart.h"

#include <algorithm>

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "assets/pools/GopManager.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/physics/SwayBone.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarSkinned.h"
#include "scene/looks/DiffuseData.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/materials/XMaterialComponent.h"
#include "scene/shadows/XProjShadow.h"

namespace xgame {

using namespace AssetManagement;
using engine::Ref;
using engine::SceneNode;
using engine::Transform;

namespace {

void ResetLocal(Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One());
}

/// Every transform at or below `transform` whose node is active itself, depth first.
void CollectActive(Transform& transform, XAvatarPart::BoneMap& bones) {
    if (!transform.GetNode().IsActiveSelf()) return;
    bones.emplace(transform.GetNode().GetName(), Ref<Transform>(&transform));
    for (int i = 0; i < transform.GetChildCount(); ++i) CollectActive(transform.GetChild(i), bones);
}

const QualityAvatar& AsQuality(const XAvatar& avatar) {
    return avatar;
}

/// The name, or empty for none, without a copy.
std::string_view OrEmpty(const std::optional<std::string>& name) {
    return name ? std::string_view(*name) : std::string_view();
}

bool IsBody(int type) {
    return type == ToInt(AvatarPartType::Body);
}

}  // namespace

void XAvatarPart::Describe(engine::TypeBuilder<XAvatarPart>& type) {
    using P = XAvatarPart;
    type.Field<&P::s_RootSk>("rootSk")
        .Field<&P::s_GlobalEntityLightDir>("globalEntityLightDir")
        .Field<&P::isUI>("isUI")
        .Field<&P::noBones>("noBones")
        .Property<&P::GetPartType>("partType")
        .Property<&P::GetAttachPartType, &P::SetAttachPartType>("attachPartType")
        .Property<&P::GetAttachPartType>("AttachPartType")
        .Property<&P::GetAttachBoneName, &P::SetAttachBoneName>("attachBoneName")
        .Property<&P::GetAttachBoneName>("AttachBoneName")
        .Property<&P::GetXAvatar>("xAvatar")
        .Property<&P::GetMeshAsset, &P::SetMeshAsset>("meshAsset")
        .Property<&P::GetSkeletonAsset, &P::SetSkeletonAsset>("skeletonAsset")
        .Property<&P::GetDoneMeshPath>("doneMeshPath")
        .Property<&P::GetDoneSkeletonPath>("doneSkeletonPath")
        .Property<[](P& p) -> std::optional<BoneMap> {
            const BoneMap* bones = p.GetAllBones();
            return bones ? std::optional(*bones) : std::nullopt;
        }>("allBones")
        .Property<[](const P&) { return false; }>("optimeizeSceneNodes")
        .Property<&P::GetTransformSkeleton>("transformSkeleton")
        .Property<&P::GetTransformMesh>("transformMesh")
        .Property<&P::GetSkinnedMeshRenderer>("skinnedMeshRenderer")
        .Method<&P::UpdateBones>("UpdateBones")
        .Method<[](const P& p) {
            XAvatarPart* target = p.GetAttachTargetPart();
            return target ? engine::Share(*target) : nullptr;
        }>("GetAttachTargetPart")
        .Method<&P::GetBone>("GetBone(name)")
        .Method<&P::Clear>("Clear")
        .Method<&P::OnAttachSkeletionChange>("OnAttachSkeletionChange(part)")
        .Method<&P::OnAttachPreSkeletionChange>("OnAttachPreSkeletionChange(part)")
        .Method<&P::ToString>("ToString")
        .Method<&P::ToString>("__tostring")
        .Method<[](P&, float, float, float) {}>("Fade(stValue, toValue, duration)")
        .Method<[](P&, const Ref<SceneNode>&) {}>("ClearMatEff(obj)")
        // Animation.
        .Property<&P::GetAnimatorControllerAssetName, &P::SetAnimatorControllerAssetName>(
            "animatorControllerAssetName")
        .Property<&P::GetActionNames, &P::SetActionNames>("ationNames")
        .Method<&P::InitSklAnimation>("InitSklAnimation")
        .Method<&P::PlayAnim>("PlayAnim(stateName, setType, anim)")
        .Method<&P::SwayBoneEnabled>("SwayBoneEnabled(enabed)")
        // Bone effects.
        .Method<&P::EffectQualityUpdate>("EffectQualityUpdate")
        .Property<&P::GetBoneEffRoot>("boneEffRoot")
        // Looks.
        .Method<&P::MaterialQualityUpdate>("MaterialQualityUpdate")
        .Method<&P::UpdateMaterialShader>("UpdateMaterialShader")
        .Method<&P::UpdateMaterialLight>("UpdateMaterialLight(enabled, dir, color)")
        .Method<&P::ClearMaterialQuality>("ClearMaterialQuality")
        .Method<&P::UpdateAvatarColor>("Update_Avatar_Color")
        .Method<&P::UpdateShadow>("UpdateShadow(isRemove)")
        .Method<&P::AlphaOne>("Alpha_one(power)", 6.22f)
        .Method<&P::AlphaTwo>("Alpha_two(color)")
        .Method<&P::AlphaThree>(
            "Alpha_Three(color1, color2, innerColorPower, rimPower, aplhaRimPower, allPower, "
            "innerAlphaBase)",
            0.0f, 3.0f, 4.1f, 2.6f, 0.38f)
        .Method<&P::AlphaExit>("Alpha_exit")
        .Method<&P::SwichSahder>("SwichSahder(shaderName)")
        .Method<&P::RecoveryShader>("RecoveryShader")
        .Property<&P::GetXMaterialComponent>("xMaterialComponent")
        .Property<&P::GetDiffuseAgent, &P::SetDiffuseAgent>("diffuseAgent")
        .Method<&P::ApplyBacklight>("ApplyBacklight(sceneName)")
        .Method<&P::SetBacklight>("SetBacklight(changeToDat)")
        .Method<&P::Hadlight>("Hadlight(sceneName)");
}

XAvatarPart::XAvatarPart(const Ref<XAvatar>& avatar, int partType, int attachPartType,
                         std::string attachBoneName)
    : m_XAvatar(avatar),
      m_PartType(partType),
      m_AttachPartType(attachPartType),
      m_AttachBoneName(std::move(attachBoneName)) {}

void XAvatarPart::SetAttachBoneName(const std::optional<std::string>& name) {
    if (OrEmpty(name) == m_AttachBoneName) return;
    m_AttachBoneName = name.value_or("");
    UpdateBones();
}

void XAvatarPart::SetMeshAsset(const std::optional<std::string>& name) {
    if (OrEmpty(name) == m_Mesh.requested) return;
    m_Mesh.requested = name.value_or("");
    Load(Kind::Mesh);
}

void XAvatarPart::SetSkeletonAsset(const std::optional<std::string>& name) {
    if (OrEmpty(name) == m_Skeleton.requested) return;
    m_Skeleton.requested = name.value_or("");
    Load(Kind::Skeleton);
}

std::optional<std::string> XAvatarPart::GetDoneMeshPath() const {
    if (m_Mesh.loaded.empty()) return std::nullopt;
    return m_Mesh.loaded;
}

std::optional<std::string> XAvatarPart::GetDoneSkeletonPath() const {
    if (m_Skeleton.loaded.empty()) return std::nullopt;
    return m_Skeleton.loaded;
}

Ref<Transform> XAvatarPart::GetTransformSkeleton() const {
    return m_Skeleton.node ? &m_Skeleton.node->GetTransform() : nullptr;
}

Ref<Transform> XAvatarPart::GetTransformMesh() const {
    return m_Mesh.node ? &m_Mesh.node->GetTransform() : nullptr;
}

const Ref<engine::SkinnedMeshRenderer>& XAvatarPart::GetSkinnedMeshRenderer() {
    if (m_SkinnedMeshRenderer) return m_SkinnedMeshRenderer;
    // Inactive ones count too: a mesh stays hidden until it is bound, and is a caster already.
    if (m_Mesh.node) {
        m_SkinnedMeshRenderer =
            m_Mesh.node->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    } else if (m_Mesh.requested.empty() && m_Skeleton.node) {
        Transform& root = m_Skeleton.node->GetTransform();
        for (int i = 0; i < root.GetChildCount() && !m_SkinnedMeshRenderer; ++i) {
            m_SkinnedMeshRenderer =
                root.GetChild(i).GetNode().GetComponent<engine::SkinnedMeshRenderer>();
        }
    }
    return m_SkinnedMeshRenderer;
}

// Loading.

void XAvatarPart::Load(Kind kind) {
    Slot& slot = SlotOf(kind);
    // Every request, even for nothing or for what is in place, outdates the loads under way.
    const unsigned request = ++slot.request;
    if (slot.requested.empty()) return kind == Kind::Skeleton ? ClearSkeleton() : ClearMesh();
    if (slot.requested == slot.loaded || !m_XAvatar) return;
    const std::string name = slot.requested;
    SceneNodePool* pool =
        GopManager::Instance() ? GopManager::Instance()->TryGet(GopManager::Avatar) : nullptr;
    if (Ref<SceneNode> parked = pool ? pool->Get(name) : nullptr) {
        parked->GetTransform().SetParent(&m_XAvatar->GetTransform());
        return Finish(kind, parked, name);
    }
    if (m_XAvatar->GetLoadType() == XAvatar::LoadType::Resources) {
        LoadFromResources(kind, name, request);
    } else {
        LoadFromAssets(kind, name, request);
    }
}

bool XAvatarPart::Wants(Kind kind, unsigned request) const {
    const Slot& slot = kind == Kind::Skeleton ? m_Skeleton : m_Mesh;
    return slot.request == request && m_XAvatar && !m_XAvatar->IsDestory();
}

void XAvatarPart::LoadFromResources(Kind kind, const std::string& name, unsigned request) {
    const auto load = engine::Resources::LoadAsync(name, engine::TypeOf<SceneNode>());
    load->onComplete.Add(Self(), [this, kind, name, request, weak = std::weak_ptr(load)] {
        const auto done = weak.lock();
        const Ref<SceneNode> asset = done ? done->GetAsset().As<SceneNode>() : nullptr;
        if (!Wants(kind, request) || !asset) return;
        Finish(kind, asset->Clone(&m_XAvatar->GetTransform()), name);
    });
}

void XAvatarPart::LoadFromAssets(Kind kind, const std::string& name, unsigned request) {
    const auto loader = AssetUtility::LoadAsset<SceneNode>(name);
    if (!loader) return;
    loader->onComplete.Add(Self(), [this, kind, name, request](AssetInternalLoader& done) {
        const bool failed = !done.GetError().empty();
        if (kind == Kind::Mesh && (failed || SlotOf(kind).request != request)) {
            engine::LogInfo(name + " 下载错误!" + done.GetError());
            return;
        }
        if (failed || !Wants(kind, request)) return;
        Finish(kind, done.Instantiate<SceneNode>(&m_XAvatar->GetTransform()), name);
    });
}

void XAvatarPart::Finish(Kind kind, Ref<SceneNode> node, const std::string& name) {
    kind == Kind::Skeleton ? FinishSkeleton(std::move(node), name) : FinishMesh(std::move(node));
}

void XAvatarPart::AdoptSkeleton(const Ref<SceneNode>& node) {
    if (!node) return;
    m_Skeleton.requested = node->GetName();
    FinishSkeleton(node, node->GetName());
}

void XAvatarPart::AdoptMesh(const Ref<SceneNode>& node) {
    if (node) FinishMesh(node);
}

void XAvatarPart::FinishSkeleton(Ref<SceneNode> node, const std::string& name) {
    const auto self = Self();
    ClearSkeleton();
    m_Skeleton.loaded = name;
    m_Skeleton.node = node;
    if (m_Mesh.requested.empty()) InitXMaterialComponent(node);
    if (node) node->SetActive(true);
    if (m_Mesh.node || m_AttachPartType >= 1) UpdateBones();
    VisibeTrailRenderer(false);
    if (node) ResetPlacement(*node);
    if (m_XAvatar) m_XAvatar->OnSkeletionChange(self);
    // The scripts told may have replaced or cleared this skeleton.
    if (!node || m_Skeleton.node != node || !m_XAvatar) return;
    ShowTrailsLater();
    if (m_Mesh.requested.empty()) {
        LoadBoneEffect(node->GetName());
        if (m_XAvatar->IsCastShadow()) UpdateShadow(false);
    } else {
        // Clearing the old skeleton took the mesh's material state, shadow and bone effects with
        // it; the mesh stays, so they come back.
        if (m_Mesh.node) {
            InitXMaterialComponent(m_Mesh.node);
            LoadBoneEffect(m_Mesh.node->GetName());
            if (m_XAvatar->IsCastShadow()) UpdateShadow(false);
        }
        UpdateBoneEffectAttach();
        SwayBoneEnabled(false);
    }
    if (m_Skeleton.node == node) InitSklAnimation();
}

void XAvatarPart::FinishMesh(Ref<SceneNode> node) {
    const auto self = Self();
    ClearMesh();
    m_Mesh.node = node;
    m_Mesh.loaded = m_Mesh.requested;
    m_XAvatarSkinned = node ? Ref<XAvatarSkinned>(node->GetComponent<XAvatarSkinned>()) : nullptr;
    InitXMaterialComponent(node);
    if (!node || !m_XAvatar) return;
    QualityCtrlUtilty::AvatarEffectQualityCtrl(AsQuality(*m_XAvatar), m_PartType, node.Get(), true);
    node->SetActive(false);
    if (m_Skeleton.node || m_AttachPartType >= 1) UpdateBones();
    ResetPlacement(*node);
    m_XAvatar->OnMeshChange(self);
    if (m_Mesh.node != node || !m_XAvatar) return;
    LoadBoneEffect(node->GetName());
    if (m_XAvatar->IsCastShadow()) UpdateShadow(false);
}

void XAvatarPart::ResetPlacement(SceneNode& node) const {
    ResetLocal(node.GetTransform());
}

void XAvatarPart::ClearSkeleton() {
    if (const Ref<SceneNode> node = m_Skeleton.node) {
        ClearBoneEffect();
        m_Animation.Release();
        ClearMaterialQuality();
        UpdateShadow(true);
        if (m_XAvatar) m_XAvatar->OnPreSkeletionChange(Self());
        Release(node, m_Skeleton.loaded);
        if (m_Skeleton.node == node) m_Skeleton.node = nullptr;
    }
    m_AllBones.clear();
    m_Skeleton.loaded.clear();
    if (m_Mesh.requested.empty()) m_SkinnedMeshRenderer = nullptr;
}

void XAvatarPart::ClearMesh() {
    if (const Ref<SceneNode> node = m_Mesh.node) {
        ClearBoneEffect();
        ClearMaterialQuality();
        UpdateShadow(true);
        Release(node, m_Mesh.loaded);
        m_Mesh.node = nullptr;
    }
    m_XAvatarSkinned = nullptr;
    m_SkinnedMeshRenderer = nullptr;
    m_Mesh.loaded.clear();
}

void XAvatarPart::Release(const Ref<SceneNode>& node, const std::string& name) const {
    if (!node) return;
    if (m_XAvatar && m_XAvatar->GetLoadType() == XAvatar::LoadType::Resources) {
        engine::Destroy(node);
        return;
    }
    GopManager* pools = GopManager::Instance();
    if (SceneNodePool* pool = pools ? pools->TryGet(GopManager::Avatar) : nullptr) {
        pool->Release(node, name);
    }
}

void XAvatarPart::Clear() {
    ClearMesh();
    m_Mesh.requested.clear();
    ++m_Mesh.request;
    ClearSkeleton();
    m_Skeleton.requested.clear();
    ++m_Skeleton.request;
}

// Binding.

const XAvatarPart::BoneMap* XAvatarPart::GetAllBones() {
    if (noBones) return nullptr;
    if (!m_AllBones.empty() || !m_Skeleton.node) return m_AllBones.empty() ? nullptr : &m_AllBones;
    CollectActive(m_Skeleton.node->GetTransform(), m_AllBones);
    return m_AllBones.empty() ? nullptr : &m_AllBones;
}

Ref<Transform> XAvatarPart::GetBone(const std::string& name) {
    const BoneMap* bones = GetAllBones();
    if (!bones) return nullptr;
    const auto found = bones->find(name);
    return found != bones->end() ? found->second : nullptr;
}

XAvatarPart* XAvatarPart::GetAttachTargetPart() const {
    if (!m_XAvatar) return nullptr;
    return m_XAvatar->GetPart(m_AttachPartType).get();
}

Transform* XAvatarPart::GetHangingRoot() const {
    if (m_Skeleton.node) return &m_Skeleton.node->GetTransform();
    return m_Mesh.node ? &m_Mesh.node->GetTransform() : nullptr;
}

void XAvatarPart::MoveToAvatarRoot() {
    Transform* root = GetHangingRoot();
    if (root && m_XAvatar) root->SetParent(&m_XAvatar->GetTransform(), false);
}

void XAvatarPart::UpdateBones() {
    if (noBones) return;
    const BoneMap* bones = GetAllBones();
    XAvatarPart* target = GetAttachTargetPart();
    if (target && target != this) {
        if (IsBody(target->GetPartType()) && target->m_Mesh.requested != target->m_Mesh.loaded) {
            if (m_Mesh.node) m_Mesh.node->SetActive(false);
            if (m_Skeleton.node) m_Skeleton.node->SetActive(false);
            return;
        }
        bones = target->GetAllBones();
    }
    if (!bones) return;
    if (target && target->m_Skeleton.node && m_AttachBoneName == s_RootSk) {
        m_AttachBoneName = target->m_Skeleton.node->GetName();
    }
    if (!m_AttachBoneName.empty()) {
        if (const auto bone = bones->find(m_AttachBoneName); bone != bones->end() && bone->second) {
            if (m_Mesh.node) m_Mesh.node->SetActive(true);
            if (m_Skeleton.node) m_Skeleton.node->SetActive(true);
            if (Transform* root = GetHangingRoot()) root->SetParent(bone->second.Get(), false);
        }
    }
    if (!m_XAvatarSkinned || !m_XAvatarSkinned->GetXAvatarBoneData() || !GetSkinnedMeshRenderer()) {
        return;
    }
    const BoneMap* own = GetAllBones();
    BindSkin(own ? *own : *bones);
    if (m_Mesh.node) m_Mesh.node->SetActive(true);
    if (m_Skeleton.node) m_Skeleton.node->SetActive(true);
}

void XAvatarPart::BindSkin(const BoneMap& bones) {
    const XAvatarBoneData& data = *m_XAvatarSkinned->GetXAvatarBoneData();
    engine::SkinnedMeshRenderer::Bones list;
    list.reserve(data.GetBoneNames().size());
    for (const std::string& name : data.GetBoneNames()) {
        if (name.empty()) continue;
        if (const auto bone = bones.find(name); bone != bones.end()) list.push_back(bone->second);
    }
    if (!data.GetRootBoneName().empty()) {
        if (const auto root = bones.find(data.GetRootBoneName()); root != bones.end()) {
            m_SkinnedMeshRenderer->SetRootBone(root->second);
        }
    }
    m_SkinnedMeshRenderer->SetBones(list);
}

void XAvatarPart::OnAttachSkeletionChange(const std::shared_ptr<XAvatarPart>&) {
    UpdateBones();
}

void XAvatarPart::OnAttachPreSkeletionChange(const std::shared_ptr<XAvatarPart>&) {
    MoveToAvatarRoot();
}

std::string XAvatarPart::ToString() const {
    return engine::Format("XAvatarPart: m_PartType={0} m_AttachPartType={1} m_AttachBoneName={2}",
                          m_PartType, m_AttachPartType, m_AttachBoneName);
}

// Animation.

void XAvatarPart::SetAnimatorControllerAssetName(const std::optional<std::string>& name) {
    m_Animation.SetControllerAssetName(name.value_or(""));
}

void XAvatarPart::SetActionNames(const std::optional<std::vector<std::string>>& names) {
    if (m_Animation.SetActionNames(names)) InitSklAnimation();
}

void XAvatarPart::InitSklAnimation() {
    m_Animation.Start(*this);
}

void XAvatarPart::PlayAnim(const std::string& stateName, const std::string& setType,
                           const std::string& anim) {
    m_Animation.Play(stateName, setType, anim);
}

void XAvatarPart::SwayBoneEnabled(bool enabled) {
    if (m_Mesh.requested.empty() || !m_Skeleton.node) return;
    for (engine::SwayBone* sway : m_Skeleton.node->GetComponents<engine::SwayBone>()) {
        sway->SetEnabled(enabled);
    }
}

// Bone effects.

void XAvatarPart::EffectQualityUpdate() {
    if (m_Mesh.node && m_XAvatar) {
        QualityCtrlUtilty::AvatarEffectQualityCtrl(AsQuality(*m_XAvatar), m_PartType,
                                                   m_Mesh.node.Get(), false);
    }
    BoneEffectQualityUpdate();
}

void XAvatarPart::BoneEffectQualityUpdate() {
    m_BoneEffects.QualityUpdate(*this);
}

void XAvatarPart::LoadBoneEffect(const std::string& objName) {
    m_BoneEffects.Load(*this, objName);
}

void XAvatarPart::UpdateBoneEffectAttach() {
    m_BoneEffects.Attach(*this);
}

void XAvatarPart::ClearBoneEffect() {
    m_BoneEffects.Clear();
}

void XAvatarPart::VisibeTrailRenderer(bool visible) {
    m_BoneEffects.ShowTrails(visible);
}

void XAvatarPart::ShowTrailsLater() {
    if (!m_XAvatar) return;
    m_XAvatar->CallAfter(AvatarPartAnimation::kTrailDelay,
                         engine::Callback<void()>(Self(), [this] { VisibeTrailRenderer(true); }));
}

// Looks.

void XAvatarPart::InitXMaterialComponent(const Ref<SceneNode>& node) {
    if (!node) return;
    m_XMaterialComponent = &node->GetOrAddComponent<XMaterialComponent>();
    m_XMaterialComponent->Initialize();
    UpdateMaterialShader();
    MaterialQualityUpdate();
}

void XAvatarPart::MaterialQualityUpdate() {
    if (!m_XAvatar) return;
    if (m_XMaterialComponent) {
        m_XMaterialComponent->SetUIShow(m_XAvatar->isUI);
        m_XMaterialComponent->SetFoceLowQuality(m_XAvatar->materialAutoQuality);
        m_XMaterialComponent->UpdateMaterialKeyword();
        m_XMaterialComponent->CheckReplaceFurShader();
    }
    UpdateMaterialLight(m_XAvatar->customLightEnabled, m_XAvatar->customLigthDirction,
                        m_XAvatar->customLightColor);
}

void XAvatarPart::UpdateMaterialShader() {
    if (!m_XMaterialComponent || !m_XAvatar) return;
    const int type = m_PartType;
    const bool takesXray = type == ToInt(AvatarPartType::Mount) ||
                           type == ToInt(AvatarPartType::Body) ||
                           type == ToInt(AvatarPartType::Head);
    if (m_XAvatar->GetExtShaderName() == XAvatar::kXrayName && !takesXray) {
        return UpdateAvatarColor();
    }
    const bool found = m_XMaterialComponent->UpdateMaterialShader(m_XAvatar->GetRepShaderName(),
                                                                  m_XAvatar->GetExtShaderName());
    UpdateAvatarColor();
    if (found) MaterialQualityUpdate();
}

void XAvatarPart::UpdateMaterialLight(bool enabled, engine::Vector3 dir, engine::Color color) {
    if (m_XMaterialComponent) m_XMaterialComponent->UpdateMaterialLight(enabled, dir, color);
}

void XAvatarPart::UpdateAvatarColor() {
    if (!m_XMaterialComponent || !m_XAvatar) return;
    const AvatarColor& color = m_XAvatar->GetAvatarColor();
    m_XMaterialComponent->isUpdateOrder = m_XAvatar->isNode;
    const int type = m_PartType;
    if (type == ToInt(AvatarPartType::Body) || type == ToInt(AvatarPartType::RWeapon) ||
        type == ToInt(AvatarPartType::LWeapon)) {
        m_XMaterialComponent->UpdateMaterialColor(1, color.clothesColor);
        m_XMaterialComponent->UpdateMaterialColor(2, color.baldricColor);
        m_XMaterialComponent->UpdateMaterialColor(3, color.metalColor);
    } else if (type == ToInt(AvatarPartType::Head)) {
        m_XMaterialComponent->UpdateMaterialColor(0, color.hairColor);
        m_XMaterialComponent->UpdateMaterialColor(0, color.clothesColor, 1);
        m_XMaterialComponent->UpdateMaterialColor(0, color.baldricColor, 2);
        m_XMaterialComponent->UpdateMaterialColor(0, color.metalColor, 3);
    }
}

void XAvatarPart::ClearMaterialQuality() {
    RecoveryShader();
    if (const auto component = std::exchange(m_XMaterialComponent, nullptr)) component->Reset();
    GetDiffuseAgent()->Restore();
    m_DiffuseAgent = nullptr;
}

const std::shared_ptr<XGame::Scene::EtDiffuseAgent>& XAvatarPart::GetDiffuseAgent() {
    if (!m_DiffuseAgent) m_DiffuseAgent = std::make_shared<XGame::Scene::EtDiffuseAgent>();
    m_DiffuseAgent->SetRenderer(GetSkinnedMeshRenderer());
    return m_DiffuseAgent;
}

void XAvatarPart::SetDiffuseAgent(std::shared_ptr<XGame::Scene::EtDiffuseAgent> agent) {
    m_DiffuseAgent = std::move(agent);
}

bool XAvatarPart::ApplyBacklight(const std::string& sceneName) {
    return GetDiffuseAgent()->Appy(sceneName);
}

void XAvatarPart::SetBacklight(const Ref<XGame::Scene::DiffuseData>& changeToDat) {
    GetDiffuseAgent()->Set(changeToDat);
}

bool XAvatarPart::Hadlight(const std::string& sceneName) {
    return GetDiffuseAgent()->Had(sceneName);
}

void XAvatarPart::UpdateShadow(bool isRemove) {
    const auto& renderer = GetSkinnedMeshRenderer();
    if (!renderer || !m_XAvatar) return;
    const Ref<XProjShadow> shadow =
        m_XAvatar->isUI ? XProjShadow::GetGui() : XProjShadow::GetScene();
    if (!shadow) return;
    isRemove ? shadow->RemoveCast(renderer) : shadow->AddCast(renderer);
}

XAvatarPart::Renderers XAvatarPart::SwichSahder(const std::string& shaderName) {
    if ((!m_Mesh.node && !m_Skeleton.node) || !m_XMaterialComponent) return {};
    const Renderers& renderers = m_XMaterialComponent->GetSkinReanders();
    if (renderers.empty()) return {};
    const auto shader = XShader::GetShader(shaderName);
    if (!shader) return {};
    const auto material = engine::MakeAsset<engine::Material>(shader);
    for (const auto& renderer : renderers) {
        if (!renderer || m_OldShader.contains(renderer)) continue;
        const auto& own = renderer->GetSharedMaterials();
        m_OldShader.emplace(renderer, own);
        if (!own.empty() && own.front()) material->SetMainTexture(own.front()->GetMainTexture());
        renderer->SetSharedMaterial(material);
    }
    return renderers;
}

void XAvatarPart::RecoveryShader() {
    for (const auto& [renderer, materials] : m_OldShader) {
        if (renderer) renderer->SetSharedMaterials(materials);
    }
    m_OldShader.clear();
}

template <class Look>
void XAvatarPart::ApplyLook(const std::string& shaderName, Look&& look) {
    ClearBoneEffect();
    for (const auto& renderer : SwichSahder(shaderName)) {
        if (!renderer) continue;
        if (const auto material = renderer->GetSharedMaterial()) look(*material);
    }
}

void XAvatarPart::AlphaOne(float power) {
    ApplyLook("X_Shader/Characters/CharacterInvisible1",
              [&](engine::Material& material) { material.SetFloat("_YRimPower", power); });
}

void XAvatarPart::AlphaTwo(engine::Color color) {
    ApplyLook("X_Shader/Characters/CharacterInvisible2",
              [&](engine::Material& material) { material.SetColor("_Color", color); });
}

void XAvatarPart::AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                             float rimPower, float aplhaRimPower, float allPower,
                             float innerAlphaBase) {
    ApplyLook("X_Shader/Characters/CharacterInvisible3", [&](engine::Material& material) {
        material.SetColor("_RimColor", color1);
        material.SetColor("_InnerColor", color2);
        material.SetFloat("_InnerColorPower", innerColorPower);
        material.SetFloat("_RimPower", rimPower);
        material.SetFloat("_AlphaPower", aplhaRimPower);
        material.SetFloat("_AllPower", allPower);
        material.SetFloat("_InnerAlphaBase", innerAlphaBase);
    });
}

void XAvatarPart::AlphaExit() {
    RecoveryShader();
    if (m_BoneEffects.GetRoot()) return;
    if (m_Mesh.node) {
        LoadBoneEffect(m_Mesh.node->GetName());
    } else if (m_Skeleton.node) {
        LoadBoneEffect(m_Skeleton.node->GetName());
    }
}

}  // namespace xgame
