/*
 * Installs a skeleton and a mesh for one character part, places them under the avatar's node or on
 * another part's bone, and binds the mesh's skin to the bones found. SetPartData drives the two
 * install methods, which clear the old instance, adopt the new one, update the bones and report to
 * the owning avatar. The avatar in turn calls the OnAttach methods of the parts attached to this
 * one, so that they follow a replaced skeleton. The bone map and the skin renderer are looked up
 * on demand and kept until their instance is cleared.
 */
#include "scene/story/XStoryAvatarPart.h"

#include "core/XLogger.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/physics/SwayBone.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/avatar/HeldFlag.h"
#include "scene/avatar/XAvatarBoneData.h"
#include "scene/avatar/XAvatarSkinned.h"
#include "scene/story/XSInterface.h"
#include "scene/story/XStoryAvatar.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;

constexpr std::string_view kBoneEffectEnding = "_boneeff";

void WarnRepeated(const std::string& name) {
    engine::LogWarning(engine::Format("XStoryAvatarPart::get_allBones repeat name {0}", name));
}

void ResetLocal(Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One());
}

std::string BoneOfEffect(std::string name) {
    // Removes every occurrence, wherever it stands: "hand_boneeff" gives "hand". The search starts
    // from the front again each time, so an ending formed by joining the remains goes too.
    for (auto at = name.find(kBoneEffectEnding); at != std::string::npos;
         at = name.find(kBoneEffectEnding)) {
        name.erase(at, kBoneEffectEnding.size());
    }
    return name;
}

}  // namespace

void XStoryAvatarPart::Describe(engine::TypeBuilder<XStoryAvatarPart>& type) {
    using P = XStoryAvatarPart;
    type.Stored<&P::m_PartType>("m_PartType")
        .Stored<&P::m_AttachPartType>("m_AttachPartType")
        .Stored<&P::m_AttachBoneName>("m_AttachBoneName")
        .Stored<&P::optimeizeSceneNodes>("optimeizeSceneNodes")
        .Property<&P::GetPartType>("partType")
        .Property<&P::GetAttachPartType>("attachPartType")
        .Property<&P::GetAttachBoneName>("attachBoneName")
        .Property<&P::GetSkeletonSceneNode>("skeletonSceneNode")
        .Property<&P::GetMeshSceneNode>("meshSceneNode")
        .Property<[](P& self) {
            const BoneMap* bones = self.GetAllBones();
            return bones ? *bones : BoneMap();
        }>("allBones")
        .Property<&P::GetXAvatarSkinned>("xAvatarSkinned")
        .Field<&P::xStoryAvatar>("xStoryAvatar")
        .Property<&P::GetSkinnedMeshRenderer>("skinnedMeshRenderer")
        .Property<&P::GetTransformSkeleton>("transformSkeleton")
        .Property<&P::GetTransformMesh>("transformMesh")
        .Field<&P::optimeizeSceneNodes>("optimeizeSceneNodes")
        .Property<[](const P& self) { return Ref<P>(self.GetAttachTargetPart()); }>(
            "attachTargetPart")
        .Property<&P::GetBoneEffRoot>("boneEffRoot")
        .Method<&P::SetPartData>(
            "SetPartData(partType, mesh, skeleton, attachPartType, attachBoneName)")
        .Method<&P::Clear>("Clear")
        .Method<&P::OnAttachSkeletionChange>("OnAttachSkeletionChange(part)")
        .Method<&P::OnAttachPreSkeletionChange>("OnAttachPreSkeletionChange(part)")
        .Method<&P::UpdateBones>("UpdateBones")
        .Method<&P::UpdateShadow>("UpdateShadow(isRemove)")
        .Method<&P::GetBone>("GetBone(name)")
        .Method<&P::LoadBoneEffect>("LoadBoneEffect(instance)");
}

void XStoryAvatarPart::SetPartData(int partType, const Ref<SceneNode>& mesh,
                                   const Ref<SceneNode>& skeleton, int attachPartType,
                                   const std::optional<std::string>& attachBoneName) {
    // The types and the bone name are stored first because UpdateBones reads them during both
    // installs. The skeleton goes before the mesh, so that the mesh finds the new bones when it
    // binds.
    m_PartType = partType;
    m_AttachPartType = attachPartType;
    m_AttachBoneName = attachBoneName.value_or("");
    if (skeleton) InstallSkeleton(skeleton);
    if (mesh) InstallMesh(mesh);
}

void XStoryAvatarPart::Clear() {
    ClearMesh();
    ClearSkeleton();
}

void XStoryAvatarPart::InstallSkeleton(const Ref<SceneNode>& skeleton) {
    ClearSkeleton();
    m_Skeleton = skeleton;
    Adopt(*skeleton, true);
    // Attach types of 0 and below, such as the default -1, count as not attached. Without a mesh
    // or a target there is nothing to bind yet.
    if (m_Mesh || m_AttachPartType > 0) UpdateBones();
    if (m_Skeleton) ResetLocal(m_Skeleton->GetTransform());
    if (xStoryAvatar) xStoryAvatar->OnSkeletionChange(this);
    SetMatQuality(m_Skeleton);
    // Cut-scene characters keep still bones.
    if (m_Skeleton) {
        for (auto* sway : m_Skeleton->GetComponentsInChildren<engine::SwayBone>()) {
            sway->SetEnabled(false);
        }
    }
    // ClearSkeleton took the mesh's renderer off the shadow casters, so a mesh that stayed in
    // place has to be added again.
    if (xStoryAvatar && xStoryAvatar->IsCastShadow()) UpdateShadow(false);
}

void XStoryAvatarPart::InstallMesh(const Ref<SceneNode>& mesh) {
    ClearMesh();
    m_Mesh = mesh;
    m_XAvatarSkinned = mesh->GetComponentInChildren<XAvatarSkinned>(true);
    // The mesh starts inactive and is shown by UpdateBones or HangOn, so it does not appear before
    // its bones are known. With neither a skeleton nor a target it stays hidden.
    Adopt(*mesh, false);
    if (m_Skeleton || m_AttachPartType > 0) UpdateBones();
    if (m_Mesh) ResetLocal(m_Mesh->GetTransform());
    if (xStoryAvatar) xStoryAvatar->OnMeshChange(this);
    SetMatQuality(m_Mesh);
    if (xStoryAvatar && xStoryAvatar->IsCastShadow()) UpdateShadow(false);
}

void XStoryAvatarPart::Adopt(SceneNode& instance, bool active) {
    instance.GetTransform().SetParent(&GetTransform(), false);
    instance.SetActive(active);
}

void XStoryAvatarPart::ClearSkeleton() {
    // A script told that the skeleton goes may clear the part again: it hears of it once, and
    // the skeleton still goes.
    if (m_IsReleasingSkeleton) return;
    // The local reference keeps hold of the old skeleton, since a script told of the change may
    // put another one into m_Skeleton.
    if (const Ref<SceneNode> skeleton = m_Skeleton) {
        UpdateShadow(true);
        if (xStoryAvatar) {
            const HeldFlag releasing(m_IsReleasingSkeleton);
            xStoryAvatar->OnPreSkeletionChange(this);
        }
        engine::Destroy(skeleton);
        // A skeleton installed during the notification is kept; only the old one is dropped. The
        // bone map is emptied in either case and collected again on the next request.
        if (m_Skeleton == skeleton) m_Skeleton = nullptr;
    }
    m_AllBones.clear();
}

void XStoryAvatarPart::ClearMesh() {
    if (m_Mesh) {
        // The shadow goes first, while the renderer can still be found through the mesh.
        UpdateShadow(true);
        engine::Destroy(std::exchange(m_Mesh, nullptr));
    }
    m_XAvatarSkinned = nullptr;
    m_SkinnedMeshRenderer = nullptr;
}

void XStoryAvatarPart::OnAttachSkeletionChange(const Ref<XStoryAvatarPart>&) {
    UpdateBones();
}

void XStoryAvatarPart::OnAttachPreSkeletionChange(const Ref<XStoryAvatarPart>&) {
    // The skeleton is the part's root where there is one, otherwise the mesh. HangOn chooses in
    // the same way, so this undoes its parenting.
    Transform* root =
        m_Skeleton ? &m_Skeleton->GetTransform() : (m_Mesh ? &m_Mesh->GetTransform() : nullptr);
    if (root) root->SetParent(&GetTransform(), false);
}

void XStoryAvatarPart::UpdateBones() {
    XStoryAvatarPart* target = GetAttachTargetPart();
    // An attach target's bones take precedence, and if it has none yet the update stops, even when
    // this part has its own. The target's next skeleton change runs the update again through
    // OnAttachSkeletionChange.
    const BoneMap* bones = target ? target->GetAllBones() : GetAllBones();
    if (!bones) return;
    if (!m_AttachBoneName.empty()) {
        if (const auto bone = AvatarBones::Find(*bones, m_AttachBoneName)) HangOn(*bone);
    } else if (optimeizeSceneNodes && m_Mesh) {
        SceneNode* skeleton =
            m_Skeleton ? m_Skeleton.Get() : (target ? target->m_Skeleton.Get() : nullptr);
        if (skeleton) {
            m_Mesh->GetTransform().SetParent(&skeleton->GetTransform(), false);
            // Switching the skeleton off and on starts again what runs on it, now with the mesh
            // beneath it.
            skeleton->SetActive(false);
            skeleton->SetActive(true);
        }
    }
    // A mesh without bone data or a renderer cannot be bound. If it was hung on a bone, HangOn has
    // already shown it.
    if (!m_XAvatarSkinned || !m_XAvatarSkinned->GetXAvatarBoneData() || !GetSkinnedMeshRenderer()) {
        return;
    }
    if (!optimeizeSceneNodes) {
        // The skin prefers the part's own bones: a part with a skeleton hung on a hand still bends
        // with that skeleton, while a part with only a mesh uses the target's bones.
        const BoneMap* own = GetAllBones();
        BindSkin(own ? *own : *bones);
    }
    if (m_Mesh) m_Mesh->SetActive(true);
}

void XStoryAvatarPart::HangOn(Transform& bone) {
    if (m_Mesh) m_Mesh->SetActive(true);
    Transform* root =
        m_Skeleton ? &m_Skeleton->GetTransform() : (m_Mesh ? &m_Mesh->GetTransform() : nullptr);
    if (root) root->SetParent(&bone, false);
}

void XStoryAvatarPart::BindSkin(const BoneMap& bones) {
    const AvatarBones::Skin skin =
        AvatarBones::Bind(*m_XAvatarSkinned->GetXAvatarBoneData(), bones);
    for (const std::string& name : skin.missing) {
        engine::LogWarning(engine::Format("XAvatarPart::UpdateBones allBones not exist {0}", name));
    }
    // Without a root bone in the result the renderer keeps the one it has. The renderer member is
    // filled by the check in UpdateBones, which must come before this call.
    if (skin.root) m_SkinnedMeshRenderer->SetRootBone(skin.root);
    m_SkinnedMeshRenderer->SetBones(skin.bones);
}

void XStoryAvatarPart::UpdateShadow(bool isRemove) {
    const auto& game = XSInterface::s_GameInterface;
    // The getter also fills m_SkinnedMeshRenderer, which the calls below pass on.
    if (!game || !GetSkinnedMeshRenderer()) return;
    isRemove ? game->RemoveCastShadow(m_SkinnedMeshRenderer, IsUI())
             : game->AddCastShadow(m_SkinnedMeshRenderer, IsUI());
}

void XStoryAvatarPart::SetMatQuality(const Ref<SceneNode>& instance) {
    const auto& game = XSInterface::s_GameInterface;
    if (game && instance) game->SetAvatarPartMatQuality(instance, IsUI());
}

bool XStoryAvatarPart::IsUI() const {
    return xStoryAvatar && xStoryAvatar->IsUI();
}

Ref<Transform> XStoryAvatarPart::GetBone(const std::optional<std::string>& name) {
    const BoneMap* bones = GetAllBones();
    if (!bones || name.value_or("").empty()) return nullptr;
    return AvatarBones::Find(*bones, *name);
}

const XStoryAvatarPart::BoneMap* XStoryAvatarPart::GetAllBones() {
    // An empty result is not remembered, so a later call collects again. The pointer returned
    // leads into this part's own map, whose contents go when the skeleton is cleared.
    if (m_AllBones.empty() && m_Skeleton) {
        m_AllBones = AvatarBones::Collect(m_Skeleton->GetTransform(), WarnRepeated);
    }
    return m_AllBones.empty() ? nullptr : &m_AllBones;
}

void XStoryAvatarPart::LoadBoneEffect(const Ref<SceneNode>& instance) {
    if (!instance) return;
    Transform& root = instance->GetTransform();
    root.SetParent(&GetTransform(), false);
    root.SetLocalPosition(engine::Vector3::Zero());
    root.SetLocalScale(engine::Vector3::One());
    root.SetRotation(engine::Quaternion::Identity());
    m_BoneEffRoot = &root;
    // The children are copied before the loop, since moving one to a bone changes the root's own
    // list.
    const auto children = root.GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!*child) continue;
        m_BoneEffChilds.push_back(*child);
        Ref<Transform> bone = GetBone(BoneOfEffect((*child)->GetNode().GetName()));
        // A child whose name matches no bone goes to the skeleton's root; without a skeleton it
        // stays under the instance.
        if (!bone && m_Skeleton) bone = &m_Skeleton->GetTransform();
        if (bone) (*child)->SetParent(bone.Get(), false);
    }
}

const Ref<engine::SkinnedMeshRenderer>& XStoryAvatarPart::GetSkinnedMeshRenderer() {
    if (!m_SkinnedMeshRenderer && m_Mesh) {
        m_SkinnedMeshRenderer = m_Mesh->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    }
    return m_SkinnedMeshRenderer;
}

Ref<Transform> XStoryAvatarPart::GetTransformSkeleton() const {
    return m_Skeleton ? Ref<Transform>(&m_Skeleton->GetTransform()) : nullptr;
}

Ref<Transform> XStoryAvatarPart::GetTransformMesh() const {
    return m_Mesh ? Ref<Transform>(&m_Mesh->GetTransform()) : nullptr;
}

XStoryAvatarPart* XStoryAvatarPart::GetAttachTargetPart() const {
    // Looked up on each call, so a target added after this part is still found.
    return xStoryAvatar ? xStoryAvatar->GetPart(m_AttachPartType).Get() : nullptr;
}

}  // namespace xgame
