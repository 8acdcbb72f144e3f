/*
 * Runs one part of an avatar: a request for a skeleton or a mesh becomes a load in that piece's
 * slot, the avatar fetches the instance, and the part places, binds and dresses it. Placing clears
 * the old piece, resets the new one and reports it to the avatar, and only then adds shader,
 * quality, bone effects and shadow. Binding is a separate step that can run again whenever this
 * part or the one it hangs from changes. Reporting may run scripts that change the same slots, so
 * the placing code checks after such calls that its node is still the current one. Animation, bone
 * effects and looks are kept by helper members, to which many methods here simply pass on.
 */
#include "scene/avatar/XAvatarPart.h"

#include <algorithm>

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "core/quality/XEffectVisible.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/physics/SwayBone.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/HeldFlag.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarBoneData.h"
#include "scene/avatar/XAvatarSkinned.h"
#include "scene/looks/DiffuseData.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/materials/XMaterialComponent.h"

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

const QualityAvatar& AsQuality(const XAvatar& avatar) {
    return avatar;
}

bool IsBody(int type) {
    return type == ToInt(AvatarPartType::Body);
}

}  // namespace

void XAvatarPart::Describe(engine::TypeBuilder<XAvatarPart>& type) {
    using P = XAvatarPart;
    // Attach type and attach bone are bound twice: the lower-case spelling can be written, the
    // capitalised one only read. `Fade` and `ClearMatEff` accept their arguments and do nothing,
    // and `optimeizeSceneNodes` reads as false.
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
            // Scripts get a copy of the bone map as it is at the time of the read, or null when
            // the part has no bones or skips binding.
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
        .Method<&P::SwitchShader>("SwichSahder(shaderName)")
        .Method<&P::RecoveryShader>("RecoveryShader")
        .Property<&P::GetXMaterialComponent>("xMaterialComponent")
        .Property<&P::GetDiffuseAgent, &P::SetDiffuseAgent>("diffuseAgent")
        .Method<&P::ApplyBacklight>("ApplyBacklight(sceneName)")
        .Method<&P::SetBacklight>("SetBacklight(changeToDat)")
        .Method<&P::HasBacklight>("Hadlight(sceneName)");
}

XAvatarPart::XAvatarPart(const Ref<XAvatar>& avatar, int partType, int attachPartType,
                         std::string_view attachBoneName)
    : m_AttachPartType(attachPartType),
      m_Names(attachBoneName),
      m_XAvatar(avatar),
      m_PartType(partType) {}

// Rebinds at once, so a piece already in place moves to the new bone. With an empty name, or one
// the bones don't contain, it stays under its present parent.
void XAvatarPart::RenameAttachBone(const std::optional<std::string>& name) {
    m_Names.Set(AvatarPartNames::kAttachBone, name);
    UpdateBones();
}

// The request is made even without an avatar, which then loads nothing. A pooled instance can be
// in place before this returns.
void XAvatarPart::SetMeshAsset(const std::optional<std::string>& name) {
    if (Request(AvatarPiece::Mesh, name) && m_XAvatar)
        m_XAvatar->LoadPiece(Self(), AvatarPiece::Mesh);
}

void XAvatarPart::SetSkeletonAsset(const std::optional<std::string>& name) {
    if (Request(AvatarPiece::Skeleton, name) && m_XAvatar) {
        m_XAvatar->LoadPiece(Self(), AvatarPiece::Skeleton);
    }
}

// A mesh adopted while no mesh name is requested also reads as null here, because `PlaceMesh`
// records the requested name. An adopted skeleton reads as its object name instead.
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

// Found on first use and kept until a clear drops it. While a mesh is requested but not yet in
// place the result is null: the skeleton's own renderers count only for a part that requests no
// mesh.
const Ref<engine::SkinnedMeshRenderer>& XAvatarPart::GetSkinnedMeshRenderer() {
    if (m_SkinnedMeshRenderer) return m_SkinnedMeshRenderer;
    // Inactive ones count too: a mesh stays hidden until it is bound, and is a caster already.
    if (m_Mesh.node) {
        m_SkinnedMeshRenderer =
            m_Mesh.node->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    } else if (GetMeshAsset().empty() && m_Skeleton.node) {
        // Only direct children of the skeleton's root are looked at, and the first one with a
        // renderer wins.
        Transform& root = m_Skeleton.node->GetTransform();
        for (int i = 0; i < root.GetChildCount() && !m_SkinnedMeshRenderer; ++i) {
            m_SkinnedMeshRenderer =
                root.GetChild(i).GetNode().GetComponent<engine::SkinnedMeshRenderer>();
        }
    }
    return m_SkinnedMeshRenderer;
}

// Requests and placing.

bool XAvatarPart::Rerequest(AvatarPiece piece, const std::optional<std::string>& name) {
    // Returns true only when it has stored a new load, which the caller must then start. With "a"
    // in place, asking for "b" stores a load and returns true; asking for "a" again before "b"
    // arrives abandons that load, keeps the instance and returns false.
    Slot& slot = SlotOf(piece);
    m_Names.Set(NameOf(piece), name);
    const std::string& requested = RequestedOf(piece);
    // Every request, even for nothing or for what is in place, outdates the load under way.
    const Load outdated = std::exchange(slot.load, nullptr);
    if (requested.empty()) {
        if (outdated) outdated->Abandon();
        // An empty name is a request to have nothing, so the piece in place goes at once.
        piece == AvatarPiece::Skeleton ? ClearSkeleton() : ClearMesh();
        return false;
    }
    if (requested == slot.loaded) {
        if (outdated) outdated->Abandon();
        return false;
    }
    slot.load = std::make_shared<AvatarPieceLoad>(requested);
    // A load still pending is handed over to its successor rather than abandoned, unlike in the
    // two cases above where no new load follows.
    if (outdated && outdated->IsPending()) slot.load->TakeOver(*outdated);
    return true;
}

bool XAvatarPart::Wants(AvatarPiece piece, const AvatarPieceLoad& load) const {
    // Compares the load object, not its name. If "a", "b" and "a" are requested before anything
    // arrives, there are three loads and only the last is wanted, although the first has the same
    // name.
    return SlotOf(piece).load.get() == &load && m_XAvatar && !m_XAvatar->IsDestroyed();
}

// The name matters only for a skeleton; a mesh is recorded under the name requested at the moment
// it is placed.
void XAvatarPart::Place(AvatarPiece piece, Ref<SceneNode> node, const std::string& name) {
    piece == AvatarPiece::Skeleton ? PlaceSkeleton(std::move(node), name)
                                   : PlaceMesh(std::move(node));
}

void XAvatarPart::AdoptSkeleton(const Ref<SceneNode>& node) {
    // Known by its object name, yet asked for by none: scripts read an empty `skeletonAsset`, a
    // later request without a skeleton keeps it, and it sets up no animation of its own.
    if (node) PlaceSkeleton(node, node->GetName());
}

void XAvatarPart::AdoptMesh(const Ref<SceneNode>& node) {
    if (node) PlaceMesh(node);
}

void XAvatarPart::PlaceSkeleton(Ref<SceneNode> node, const std::string& name) {
    // Keeps the part alive to the end of the method, even if a script makes the avatar forget it
    // meanwhile.
    const auto self = Self();
    if (m_XAvatar) m_XAvatar->ForgetEffectsIdle();
    // Remembered so that a request made by a script during the clearing shows up as a different
    // load. In that case this node is released under its own name instead of being placed.
    const Load load = m_Skeleton.load;
    ClearSkeleton();
    // The scripts told that the old skeleton goes may have given this one up.
    if (m_Skeleton.load != load || m_Skeleton.node) return Release(node, name);
    m_Skeleton.loaded = name;
    m_Skeleton.node = node;
    // A part that requests no mesh is drawn by its skeleton's template, so the materials are taken
    // from there.
    if (GetMeshAsset().empty()) TakeMaterialComponent(node);
    // Trails stay off while the node is moved into place; `DressSkeleton` schedules their return.
    ShowTrails(false);
    if (node) {
        node->SetActive(true);
        // Must come before the avatar is told, because binding then reparents the node and keeps
        // its local values.
        ResetPlacement(*node);
    }
    if (!m_XAvatar) return;
    m_XAvatar->OnPieceArrived(self, AvatarPiece::Skeleton);
    // The scripts told may have replaced or cleared this skeleton.
    if (!node || m_Skeleton.node != node || !m_XAvatar) return;
    DressSkeleton(node);
    // Starts last, and only if dressing has left this same skeleton in place.
    if (m_Skeleton.node == node) InitSklAnimation();
}

void XAvatarPart::PlaceMesh(Ref<SceneNode> node) {
    const auto self = Self();
    if (m_XAvatar) m_XAvatar->ForgetEffectsIdle();
    // Clears first, since this also empties the recorded name and the cached components that the
    // next lines fill from the new node.
    ClearMesh();
    m_Mesh.node = node;
    m_Mesh.loaded = GetMeshAsset();
    m_XAvatarSkinned = node ? Ref<XAvatarSkinned>(node->GetComponent<XAvatarSkinned>()) : nullptr;
    m_MeshEffectTiers = node ? node->GetComponentInChildren<XEffectVisible>(true) : nullptr;
    TakeMaterialComponent(node);
    if (!node || !m_XAvatar) return;
    // Particle control is asked for only here, on arrival; later quality changes pass false.
    ApplyEffectQuality(*node, true);
    // Hidden until a binding shows it.
    node->SetActive(false);
    ResetPlacement(*node);
    m_XAvatar->OnPieceArrived(self, AvatarPiece::Mesh);
    // Listeners may have replaced or cleared the mesh during the call above, and dressing would
    // then apply to a node the part no longer holds.
    if (m_Mesh.node != node || !m_XAvatar) return;
    DressMesh(node);
}

void XAvatarPart::DressSkeleton(const Ref<SceneNode>& node) {
    ShowTrailsLater();
    // Without a mesh of its own the skeleton is what gets dressed, and the steps for a separate
    // mesh below don't apply.
    if (GetMeshAsset().empty()) {
        UpdateMaterialShader();
        MaterialQualityUpdate();
        LoadBoneEffect(node->GetName());
        if (m_XAvatar->IsCastShadow()) UpdateShadow(false);
        return;
    }
    // Clearing the old skeleton took the mesh's material state, shadow and bone effects with it;
    // the mesh stays, so they come back.
    if (m_Mesh.node) {
        TakeMaterialComponent(m_Mesh.node);
        DressMesh(m_Mesh.node);
    }
    // The effects may belong to a mesh that stayed while the skeleton under it changed, so they
    // are attached again.
    UpdateBoneEffectAttach();
    // Sway bones start disabled on a part that requests a mesh, until a caller enables them.
    SwayBoneEnabled(false);
}

// Runs when a mesh arrives, and again when a new skeleton arrives under a mesh that stayed.
void XAvatarPart::DressMesh(const Ref<SceneNode>& node) {
    UpdateMaterialShader();
    MaterialQualityUpdate();
    LoadBoneEffect(node->GetName());
    if (m_XAvatar && m_XAvatar->IsCastShadow()) UpdateShadow(false);
}

// A pooled instance can still carry the transform of its last use; zero position, no rotation and
// unit scale make it sit exactly on whatever it is parented to.
void XAvatarPart::ResetPlacement(SceneNode& node) const {
    ResetLocal(node.GetTransform());
}

void XAvatarPart::ClearSkeleton() {
    m_BoneEffects.ForgetCompanions();
    // A script told that the skeleton goes may clear the part again; the skeleton still goes to
    // the pool once, and the scripts hear of it once.
    if (m_IsReleasingSkeleton) return;
    if (const Ref<SceneNode> node = m_Skeleton.node) {
        // The instance must go back under the name it was placed with, which is cleared further
        // down.
        const std::string name = m_Skeleton.loaded;
        // Effects, animation, material state and shadow come off before the release, because the
        // pool may hand the same instance to another part.
        ClearBoneEffect();
        m_Animation.Release();
        ClearMaterialQuality();
        UpdateShadow(true);
        if (m_XAvatar) {
            const HeldFlag releasing(m_IsReleasingSkeleton);
            // Sent while the old skeleton is still in place, so that parts hanging from it can
            // move to the avatar's root. Otherwise they would leave with it as its children.
            m_XAvatar->OnPreSkeletionChange(Self());
        }
        Release(node, name);
        m_Skeleton.node = nullptr;
    }
    // The map points into the skeleton just released. Emptying it makes `GetAllBones` collect
    // again from the next one.
    m_AllBones.clear();
    m_Skeleton.loaded.clear();
    // With no mesh requested the cached renderer came from this skeleton; otherwise it belongs to
    // the mesh and stays valid.
    if (GetMeshAsset().empty()) m_SkinnedMeshRenderer = nullptr;
}

void XAvatarPart::ClearMesh() {
    m_BoneEffects.ForgetCompanions();
    if (const Ref<SceneNode> node = m_Mesh.node) {
        ClearBoneEffect();
        ClearMaterialQuality();
        UpdateShadow(true);
        // Needs the recorded name, so it has to run before that is cleared at the end.
        Release(node, m_Mesh.loaded);
        m_Mesh.node = nullptr;
    }
    m_XAvatarSkinned = nullptr;
    m_MeshEffectTiers = nullptr;
    m_SkinnedMeshRenderer = nullptr;
    m_Mesh.loaded.clear();
}

// Under the `Resources` load type instances are destroyed; otherwise they go back to the avatar
// pool under `name`. A part whose avatar is gone takes the pool path too.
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
    for (const AvatarPiece piece : {AvatarPiece::Mesh, AvatarPiece::Skeleton}) {
        Slot& slot = SlotOf(piece);
        // Emptying the slot makes `Wants` refuse an instance that arrives late, so a cleared part
        // doesn't fill up again.
        if (const Load outdated = std::exchange(slot.load, nullptr)) outdated->Abandon();
        piece == AvatarPiece::Mesh ? ClearMesh() : ClearSkeleton();
        // Only the two piece names are emptied. The attach type and attach bone stay, so a part
        // that is requested again hangs where it did.
        m_Names.Set(NameOf(piece), std::string_view());
    }
}

// Binding.

const XAvatarPart::BoneMap* XAvatarPart::GetAllBones() {
    // The map is collected on first use after a skeleton arrives. The pointer leads into the part,
    // and its contents go when the skeleton is cleared, so callers shouldn't keep it.
    if (noBones) return nullptr;
    if (m_AllBones.empty() && m_Skeleton.node) {
        m_AllBones = AvatarBones::Collect(m_Skeleton.node->GetTransform());
    }
    return m_AllBones.empty() ? nullptr : &m_AllBones;
}

Ref<Transform> XAvatarPart::GetBone(const std::string& name) {
    const BoneMap* bones = GetAllBones();
    return bones ? AvatarBones::Find(*bones, name) : nullptr;
}

XAvatarPart* XAvatarPart::GetAttachTargetPart() const {
    if (!m_XAvatar) return nullptr;
    // The returned pointer doesn't own the part; it stays valid only as long as the avatar or
    // someone else holds it.
    return m_XAvatar->GetPart(m_AttachPartType).get();
}

bool XAvatarPart::BindsOnArrival(AvatarPiece piece) const {
    const Slot& other =
        SlotOf(piece == AvatarPiece::Skeleton ? AvatarPiece::Mesh : AvatarPiece::Skeleton);
    // A mesh with attach type -1 that arrives before its skeleton doesn't bind yet; when the
    // skeleton comes, the mesh counts as the other piece and the part binds. With an attach type
    // of 1 or more it can try at once.
    return other.node || m_AttachPartType >= 1;
}

Transform* XAvatarPart::GetHangingRoot() const {
    // The skeleton comes first when both pieces are in place, so that is the node that gets
    // reparented.
    if (m_Skeleton.node) return &m_Skeleton.node->GetTransform();
    return m_Mesh.node ? &m_Mesh.node->GetTransform() : nullptr;
}

void XAvatarPart::MoveToAvatarRoot() {
    Transform* root = GetHangingRoot();
    if (root && m_XAvatar) root->SetParent(&m_XAvatar->GetTransform(), false);
}

// Hangs the part and binds its skin, which can use different bones. A part with its own skeleton
// hangs from a bone of its target but skins to its own bones; one with only a mesh does both with
// the target's. It can be called at any time: with no bones to use yet it returns, and a later
// call completes the binding.
void XAvatarPart::UpdateBones() {
    if (noBones) return;
    const BoneMap* own = GetAllBones();
    const BoneMap* bones = own;
    XAvatarPart* target = GetAttachTargetPart();
    if (target && target != this) {
        // What hangs from the body waits, hidden, for the body's new mesh.
        if (IsBody(target->GetPartType()) && target->IsMeshLoading()) {
            if (m_Mesh.node) m_Mesh.node->SetActive(false);
            if (m_Skeleton.node) m_Skeleton.node->SetActive(false);
            return;
        }
        // Replaces the part's own bones even when the target has none yet. The null then ends the
        // call below, and the part waits for the target's skeleton.
        bones = target->GetAllBones();
    }
    if (!bones) return;
    // `s_RootSk` stands for the root of the target's skeleton. It is replaced in the stored names
    // by that node's real name, so the lookup below and later reads see the real one.
    if (target && target->GetSkeletonSceneNode() && GetAttachBoneName() == s_RootSk) {
        const std::string_view root = target->GetSkeletonSceneNode()->GetName();
        m_Names.Set(AvatarPartNames::kAttachBone, root);
    }
    if (const std::string& attachBone = GetAttachBoneName(); !attachBone.empty()) {
        // When the bone isn't found, the pieces are neither shown nor moved here; the skin binding
        // below may still show them.
        if (const auto bone = AvatarBones::Find(*bones, attachBone)) {
            if (m_Mesh.node) m_Mesh.node->SetActive(true);
            if (m_Skeleton.node) m_Skeleton.node->SetActive(true);
            // Passing false keeps the local transform, which placing has reset, so the root lands
            // exactly on the bone.
            if (Transform* root = GetHangingRoot()) root->SetParent(bone.Get(), false);
        }
    }
    const XAvatarBoneData* data =
        m_XAvatarSkinned ? m_XAvatarSkinned->GetXAvatarBoneData().Get() : nullptr;
    // A mesh without bone data or a skinned renderer has nothing to skin; hanging it from the bone
    // was all it needed.
    if (!data || !GetSkinnedMeshRenderer()) return;
    const AvatarBones::Skin skin = AvatarBones::Bind(*data, own ? *own : *bones);
    // If the root bone wasn't found, the renderer keeps the one it has, while the bone list is
    // replaced either way.
    if (skin.root) m_SkinnedMeshRenderer->SetRootBone(skin.root);
    m_SkinnedMeshRenderer->SetBones(skin.bones);
    if (m_Mesh.node) m_Mesh.node->SetActive(true);
    if (m_Skeleton.node) m_Skeleton.node->SetActive(true);
}

void XAvatarPart::OnAttachSkeletionChange(const std::shared_ptr<XAvatarPart>&) {
    UpdateBones();
}

// The old skeleton is about to be released, so this part steps off it; the binding after the new
// skeleton arrives hangs it again.
void XAvatarPart::OnAttachPreSkeletionChange(const std::shared_ptr<XAvatarPart>&) {
    MoveToAvatarRoot();
}

std::string XAvatarPart::ToString() const {
    return engine::Format("XAvatarPart: m_PartType={0} m_AttachPartType={1} m_AttachBoneName={2}",
                          m_PartType, m_AttachPartType, GetAttachBoneName());
}

// Animation.

void XAvatarPart::SetAnimatorControllerAssetName(const std::optional<std::string>& name) {
    m_Animation.SetControllerAssetName(name.value_or(""));
}

void XAvatarPart::SetActionNames(const std::optional<std::vector<std::string>>& names) {
    // Restarts the animation only when the helper reports that the new names call for it.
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
    // Has no effect on a part that requests no mesh. Only components on the skeleton's root node
    // are reached, not those on its children.
    if (GetMeshAsset().empty() || !m_Skeleton.node) return;
    for (engine::SwayBone* sway : m_Skeleton.node->GetComponents<engine::SwayBone>()) {
        sway->SetEnabled(enabled);
    }
}

// Bone effects.

void XAvatarPart::EffectQualityUpdate() {
    // Without tiers and without particle control, the rule has nothing to change.
    if (m_MeshEffectTiers && m_Mesh.node) ApplyEffectQuality(*m_Mesh.node, false);
    BoneEffectQualityUpdate();
}

// True when a quality change would find nothing to do: the mesh has no effect tiers and the bone
// effects report idle for both nodes.
bool XAvatarPart::IsEffectIdle() const {
    return !m_MeshEffectTiers && m_BoneEffects.IsIdle(m_Skeleton.node, m_Mesh.node);
}

void XAvatarPart::ApplyEffectQuality(SceneNode& node, bool ctrlParticle) {
    if (!m_XAvatar) return;
    QualityCtrlUtilty::AvatarEffectQualityCtrl(AsQuality(*m_XAvatar), m_PartType, &node,
                                               m_MeshEffectTiers.Get(), nullptr, ctrlParticle);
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

void XAvatarPart::ShowTrails(bool visible) {
    m_BoneEffects.ShowTrails(visible);
}

void XAvatarPart::ShowTrailsLater() {
    if (!m_XAvatar) return;
    // When the delay ends this shows whatever trails the part has by then, even if the skeleton
    // was replaced meanwhile.
    m_XAvatar->CallAfter(AvatarPartAnimation::kTrailDelay,
                         engine::Callback<void()>(Self(), [this] { ShowTrails(true); }));
}

// Looks.

void XAvatarPart::InitXMaterialComponent(const Ref<SceneNode>& node) {
    if (!node) return;
    // The materials have to be taken first, since the shader and quality steps work on what was
    // taken.
    TakeMaterialComponent(node);
    UpdateMaterialShader();
    MaterialQualityUpdate();
}

void XAvatarPart::TakeMaterialComponent(const Ref<SceneNode>& node) {
    m_Looks.TakeMaterials(node);
}

void XAvatarPart::MaterialQualityUpdate() {
    m_Looks.UpdateQuality(*this);
}

void XAvatarPart::UpdateMaterialShader() {
    m_Looks.UpdateShader(*this);
}

void XAvatarPart::UpdateMaterialLight(bool enabled, engine::Vector3 dir, engine::Color color) {
    m_Looks.UpdateLight(enabled, dir, color);
}

void XAvatarPart::UpdateAvatarColor() {
    m_Looks.UpdateColor(*this);
}

void XAvatarPart::ClearMaterialQuality() {
    m_Looks.Clear(*this);
}

const std::shared_ptr<XGame::Scene::EtDiffuseAgent>& XAvatarPart::GetDiffuseAgent() {
    return m_Looks.GetDiffuseAgent(*this);
}

void XAvatarPart::SetDiffuseAgent(std::shared_ptr<XGame::Scene::EtDiffuseAgent> agent) {
    m_Looks.SetDiffuseAgent(std::move(agent));
}

bool XAvatarPart::ApplyBacklight(const std::string& sceneName) {
    // Uses the agent without a test, so `GetDiffuseAgent` has to give one even when none was set;
    // the two methods below rely on this too.
    return GetDiffuseAgent()->Apply(sceneName);
}

void XAvatarPart::SetBacklight(const Ref<XGame::Scene::DiffuseData>& changeToDat) {
    GetDiffuseAgent()->Set(changeToDat);
}

bool XAvatarPart::HasBacklight(const std::string& sceneName) {
    return GetDiffuseAgent()->Had(sceneName);
}

void XAvatarPart::UpdateShadow(bool isRemove) {
    m_Looks.UpdateShadow(*this, isRemove);
}

XAvatarPart::Renderers XAvatarPart::SwitchShader(const std::string& shaderName) {
    return m_Looks.SwitchShader(*this, shaderName);
}

void XAvatarPart::RecoveryShader() {
    m_Looks.RecoverShaders();
}

// Shared by the three invisibility looks: removes the bone effects, switches the shader, then lets
// `look` set its values on each renderer's shared material. Renderers or materials that are null
// are skipped. `AlphaExit` undoes it.
template <class Look>
void XAvatarPart::ApplyLook(const std::string& shaderName, Look&& look) {
    ClearBoneEffect();
    for (const auto& renderer : SwitchShader(shaderName)) {
        if (!renderer) continue;
        if (const auto material = renderer->GetSharedMaterial()) look(*material);
    }
}

// A script that leaves out `power` gets 6.22, the default given in `Describe`.
void XAvatarPart::AlphaOne(float power) {
    ApplyLook("X_Shader/Characters/CharacterInvisible1",
              [&](engine::Material& material) { material.SetFloat("_YRimPower", power); });
}

void XAvatarPart::AlphaTwo(engine::Color color) {
    ApplyLook("X_Shader/Characters/CharacterInvisible2",
              [&](engine::Material& material) { material.SetColor("_Color", color); });
}

// For scripts the last five arguments default to 0, 3, 4.1, 2.6 and 0.38, so two colours are
// enough. Note that `aplhaRimPower` goes to `_AlphaPower`.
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
    // An effect root means the effects are still there, as when no look was applied, so they
    // aren't loaded a second time.
    if (m_BoneEffects.GetRoot()) return;
    if (m_Mesh.node) {
        // The mesh's name is preferred and the skeleton's serves only without a mesh, the same
        // choice that dressing makes.
        LoadBoneEffect(m_Mesh.node->GetName());
    } else if (m_Skeleton.node) {
        LoadBoneEffect(m_Skeleton.node->GetName());
    }
}

}  // namespace xgame
