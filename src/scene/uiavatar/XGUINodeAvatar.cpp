/*
 * Builds an avatar from parts beneath a UI node and makes its renderers sort with the surrounding
 * canvas. OnWake creates the chain of nodes from this one through "XAvatar" to "Pivot", puts the
 * part container on the last and subscribes to its changes. Parts are then added by SetAvatarInfo,
 * and when a skeleton or mesh arrives OnPartLoad sets its layer, queue and order and notifies the
 * listeners. The pivot copies its pose from a bone of the body, so it is refreshed when the body
 * loads or a bone name changes. Animation names are only stored until a part is added, so they
 * must be set first.
 */
#include "scene/uiavatar/XGUINodeAvatar.h"

#include <algorithm>

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/components/Renderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/uiavatar/XGUIAvatar.h"
#include "ui/widgets/input/XTouchRotTarget.h"

namespace xgame::XGUI {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector3;

void XGUINodeAvatar::Describe(engine::TypeBuilder<XGUINodeAvatar>& type) {
    using A = XGUINodeAvatar;
    // The canvas, pivot, avatarTs and xTouchRotTarget properties are bound with a getter alone,
    // because this class assigns them itself.
    type.Field<&A::iscombination>("iscombination")
        .Field<&A::justPlaybodyAnim>("justPlaybodyAnim")
        .Field<&A::sortingOrder>("sortingOrder")
        .Field<&A::uiCfgName>("uiCfgName")
        .Field<&A::onBodyLoadDone>("onBodyLoadDone")
        .Field<&A::onPartLoadDone>("onPartLoadDone")
        .Property<&A::GetXAvatar, &A::SetXAvatar>("xAvatar")
        .Property<&A::GetUIBoneName, &A::SetUIBoneName>("uiBoneName")
        .Property<&A::GetUISpeciallyBoneName, &A::SetUISpeciallyBoneName>("uiSpeciallyBoneName")
        .Property<&A::IsShadows, &A::SetShadows>("isShadows")
        .Property<&A::GetCanvas>("canvas")
        .Property<&A::GetPivot>("pivot")
        .Property<&A::GetAvatarTs>("avatarTs")
        .Property<&A::GetXTouchRotTarget>("xTouchRotTarget")
        .Method<&A::SetNoBones>("SetNoBones(noBones)")
        .Method<&A::SetAvatarInfo>("SetAvatarInfo(info)")
        .Method<&A::SetOtherAvatarInfo>("SetOtherAvatarInfo(info)")
        .Method<&A::SetAnimations>("SetAnimations(names)")
        .Method<&A::SetAnimations2>("SetAnimations2(partType, names)")
        .Method<&A::CleanPartAnims>("CleanPartAnims")
        .Method<&A::PlayAnim>("PlayAnim(number, partType, setType, triggerName)")
        .Method<&A::ClearAvatar>("ClearAvatar")
        .Method<&A::SetAvatarTransform>("SetAvatarTransform(position, rotation, scale)")
        .Method<&A::SetPartScale>("SetPartScale(partType, scale)")
        .Method<&A::UpdatePartsOrder>("UpdatePartsOrder")
        .Method<&A::SetDragTarget>("SetDragTarget(transform)")
        .Method<&A::OnDestroy>("OnDestroy");
}

// Has to run before SetAvatarTransform, which uses m_XAvatarTs without a null test.
void XGUINodeAvatar::OnWake() {
    m_LayerMask = engine::Layers::Find(XGUIAvatar::kUIModelLayer);
    Transform& own = GetTransform();
    own.SetLocalEulerAngles({0, 180, 0});
    const auto child = [](const char* name, Transform& parent) -> Transform& {
        Transform& made = SceneNode::Create(name, &parent)->GetTransform();
        made.SetLocalPosition(Vector3::Zero());
        made.SetLocalRotation(engine::Quaternion::Identity());
        made.SetLocalScale(Vector3::One());
        return made;
    };
    m_XAvatarTs = &child("XAvatar", own);
    m_Pivot = &child("Pivot", *m_XAvatarTs);
    XAvatar& avatar = EngineExtension::TryGetComponent<XAvatar>(m_Pivot->GetNode());
    avatar.isUI = true;
    avatar.isNode = true;
    // A SetShadows call made before the avatar existed only stored its value, so it is passed on
    // here.
    avatar.SetCastShadow(m_IsShadows);
    avatar.onSkeletonChange.Add(this, &XGUINodeAvatar::OnPartLoad);
    avatar.onMeshChange.Add(this, &XGUINodeAvatar::OnPartLoad);
    avatar.onEffectChange.Add(this, &XGUINodeAvatar::OnBoneEffectChange);
    m_XAvatar = &avatar;
    // With a negative m_LayerMask the nodes keep the layer they have. Parts that load later get
    // theirs in OnPartLoad.
    if (m_LayerMask >= 0) EngineExtension::SetLayer(own, m_LayerMask, true);
}

void XGUINodeAvatar::OnDestroy() {
    XView::OnDestroy();
    onBodyLoadDone.Clear();
}

// Handles both skeleton and mesh changes, so listeners can hear of the same part more than once
// and should tolerate repeats.
void XGUINodeAvatar::OnPartLoad(PartPtr part) {
    if (!part) return;
    const bool isBody = part->GetPartType() == XGUIAvatar::kBodyPart;
    // The bones belong to the body, so the pivot can take its pose only now, and does so before
    // any listener runs.
    if (isBody) UpdateBonePivot();
    for (const Ref<Transform>& root : {part->GetTransformSkeleton(), part->GetTransformMesh()}) {
        if (!root) continue;
        if (m_LayerMask >= 0) EngineExtension::SetLayer(*root, m_LayerMask, true);
        UpdateSorting(*root);
    }
    // A body that has only its mesh so far does not count as loaded, whereas onPartLoadDone fires
    // for whichever half arrived.
    if (isBody && part->GetTransformSkeleton()) onBodyLoadDone();
    onPartLoadDone(part->GetPartType());
}

void XGUINodeAvatar::OnBoneEffectChange(PartPtr part) {
    if (part && part->GetBoneEffRoot()) UpdateSorting(*part->GetBoneEffRoot());
}

void XGUINodeAvatar::UpdateSorting(Transform& root) {
    const Ref<engine::Canvas> canvas = GetCanvas();
    // The order is relative to the canvas: a canvas at 20 and a sortingOrder of 5 give 25, and
    // with no canvas the result is 5.
    const int order = (canvas ? canvas->GetSortingOrder() : 0) + sortingOrder;
    for (engine::Renderer* renderer :
         root.GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
        // The shared materials: every user of them is drawn in this queue too.
        const auto& materials = renderer->GetSharedMaterials();
        // Only the first two material slots are moved to the queue; a third keeps its own. The min
        // also covers renderers with one slot or none.
        for (std::size_t i = 0; i < std::min<std::size_t>(2, materials.size()); ++i) {
            if (materials[i]) materials[i]->SetRenderQueue(kRenderQueue);
        }
        renderer->sortingOrder = order;
    }
}

// Covers the bone effects as well as skeleton and mesh. Parts that have not loaded are skipped, as
// OnPartLoad sorts them on arrival.
void XGUINodeAvatar::UpdatePartsOrder() {
    const auto parts = m_XAvatar ? m_XAvatar->GetAvatarParts() : std::nullopt;
    if (!parts) return;
    for (const auto& [type, part] : *parts) {
        if (!part) continue;
        for (const Ref<Transform>& root :
             {part->GetTransformSkeleton(), part->GetTransformMesh(), part->GetBoneEffRoot()}) {
            if (root) UpdateSorting(*root);
        }
    }
}

Ref<engine::Canvas> XGUINodeAvatar::GetCanvas() {
    // Once found, the canvas is kept while the reference stays non-null, so moving this node under
    // another canvas does not trigger a new lookup.
    if (!m_Canvas) m_Canvas = GetNode().GetComponentInParent<engine::Canvas>(true);
    return m_Canvas;
}

void XGUINodeAvatar::SetUIBoneName(const std::optional<std::string>& name) {
    // No name and an empty name are treated alike, and an unchanged name leaves the pivot
    // untouched.
    if (name.value_or("") == m_UIBoneName) return;
    m_UIBoneName = name.value_or("");
    UpdateBonePivot();
}

void XGUINodeAvatar::SetUISpeciallyBoneName(const std::optional<std::string>& name) {
    if (name.value_or("") == m_UISpeciallyBoneName) return;
    m_UISpeciallyBoneName = name.value_or("");
    UpdateBonePivot();
}

// Copies the bone's local pose, not its world pose, to the pivot. The special bone wins, then the
// ordinary one, and if neither is found the pivot returns to zero position and rotation and unit
// scale. An empty m_UIBoneName leaves the pivot as it is, even when a special name is set.
void XGUINodeAvatar::UpdateBonePivot() {
    if (m_UIBoneName.empty() || !m_Pivot) return;
    const auto body = m_XAvatar ? m_XAvatar->GetPart(XGUIAvatar::kBodyPart) : nullptr;
    Ref<Transform> bone;
    if (body && !m_UISpeciallyBoneName.empty()) bone = body->GetBone(m_UISpeciallyBoneName);
    if (body && !bone) bone = body->GetBone(m_UIBoneName);
    m_Pivot->SetLocalPosition(bone ? bone->GetLocalPosition() : Vector3::Zero());
    m_Pivot->SetLocalEulerAngles(bone ? bone->GetLocalEulerAngles() : Vector3::Zero());
    m_Pivot->SetLocalScale(bone ? bone->GetLocalScale() : Vector3::One());
}

void XGUINodeAvatar::SetShadows(bool isShadows) {
    if (isShadows == m_IsShadows) return;
    m_IsShadows = isShadows;
    if (m_XAvatar) m_XAvatar->SetCastShadow(isShadows);
}

void XGUINodeAvatar::SetNoBones(bool noBones) {
    if (m_XAvatar) m_XAvatar->noBones = noBones;
}

void XGUINodeAvatar::SetAvatarInfo(const AvatarPartInfo& info) {
    if (!m_XAvatar) return;
    const auto part = m_XAvatar->AddPart(info.partType, info.sklAssetName, info.meshAssetName,
                                         info.attachPartType, info.attachBoneName);
    if (!part) return;
    const auto own = m_PartAnims.find(info.partType);
    // An entry for the part replaces the common names even if it is empty, so SetAnimations2 with
    // no names keeps that part without a controller. CleanPartAnims brings the common names back
    // for parts added afterwards.
    const std::optional<Names>& names = own != m_PartAnims.end() ? own->second : m_ActionNames;
    if (!names || names->empty()) return;
    part->SetAnimatorControllerAssetName(XGUIAvatar::kControllerAsset);
    part->SetActionNames(names);
}

void XGUINodeAvatar::SetAnimations2(int partType, std::optional<Names> names) {
    m_PartAnims[partType] = std::move(names);
}

void XGUINodeAvatar::PlayAnim(int number, int partType, const std::string& setType,
                              const std::string& triggerName) {
    const auto part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
    if (!part) return;
    // Numbers outside 1 to 4 are pulled to the nearest end: 0 plays "motion_1" and 7 plays
    // "motion_4".
    part->PlayAnim("motion_" + std::to_string(std::clamp(number, 1, 4)), setType, triggerName);
}

void XGUINodeAvatar::ClearAvatar() {
    if (m_XAvatar) m_XAvatar->Clear();
}

void XGUINodeAvatar::SetAvatarTransform(Vector3 position, Vector3 rotation, Vector3 scale) {
    m_XAvatarTs->SetLocalPosition(position);
    m_XAvatarTs->SetLocalEulerAngles(rotation);
    m_XAvatarTs->SetLocalScale(scale);
    // Remembered because SetPartScale resets the node's scale for a moment and must restore it.
    m_UIScale = scale;
}

// Sets the part's scale relative to this component, whatever scale the pivot has. The avatar node
// is held at unit scale while the skeleton is measured directly under this component, then its own
// scale returns on top: a part scale of 1.5 under an avatar scale of 2 ends at 3.
void XGUINodeAvatar::SetPartScale(int partType, float scale) {
    if (!m_XAvatar) return;
    m_XAvatarTs->SetLocalScale(Vector3::One());
    const auto part = m_XAvatar->GetPart(partType);
    if (const Ref<Transform> skeleton = part ? part->GetTransformSkeleton() : nullptr) {
        Transform* parent = skeleton->GetParent();
        skeleton->SetParent(&GetTransform(), true);
        skeleton->SetLocalScale({scale, scale, scale});
        // Goes back under its former parent with its world pose kept, so the local scale absorbs
        // the pivot's: 1.5 under a pivot of 2 becomes 0.75.
        skeleton->SetParent(parent, true);
    }
    m_XAvatarTs->SetLocalScale(m_UIScale);
}

void XGUINodeAvatar::SetDragTarget(const Ref<Transform>& surface) {
    if (!surface) return;
    m_XTouchRotTarget = &EngineExtension::TryGetComponent<XTouchRotTarget>(surface->GetNode());
    // The target is the transform that UpdateBonePivot writes, so a later body load or bone change
    // can overwrite the rotation it has by then.
    m_XTouchRotTarget->target = m_Pivot;
}

}  // namespace xgame::XGUI
