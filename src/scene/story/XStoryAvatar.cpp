/*
 * Keeps a character's parts by type and passes skeleton and mesh events between them. A part
 * reports a change of its own; for skeleton changes the avatar first tells the parts attached to
 * that one, then raises the public callback. Loops over the parts walk a copy of the list, because
 * the calls they make can reach scripts that add or clear parts.
 */
#include "scene/story/XStoryAvatar.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/story/XStoryAvatarPart.h"

namespace xgame {

void XStoryAvatar::Describe(engine::TypeBuilder<XStoryAvatar>& type) {
    using A = XStoryAvatar;
    type.Field<&A::onSkeletonChange>("onSkeletonChange")
        .Field<&A::onMeshChange>("onMeshChange")
        .Field<&A::onPreSkeletionChange>("onPreSkeletionChange")
        .StoredProperty<&A::m_IsCastShadow, &A::IsCastShadow, &A::SetCastShadow>("isCastShadow")
        .Property<[](const A& self) {
            return engine::Ref<engine::Transform>(self.GetTransform());
        }>("CacheTransform")
        .StoredProperty<&A::m_IsUI, &A::IsUI, &A::SetUI>("isUI")
        .Method<&A::AddPart>("AddPart(type, skeleton, mesh, attachPartType, attachBoneName)")
        .Method<&A::GetPart>("GetPart(type)")
        .Method<&A::Clear>("Clear")
        .Method<&A::OnPreSkeletionChange>("OnPreSkeletionChange(target)")
        .Method<&A::OnSkeletionChange>("OnSkeletionChange(target)")
        .Method<&A::OnMeshChange>("OnMeshChange(target)");
}

XStoryAvatar::PartRef XStoryAvatar::AddPart(int type,
                                            const engine::Ref<engine::SceneNode>& skeleton,
                                            const engine::Ref<engine::SceneNode>& mesh,
                                            int attachPartType,
                                            const std::optional<std::string>& attachBoneName) {
    if (PartRef existing = GetPart(type)) return existing;
    PartRef part = GetNode().AddComponent<XStoryAvatarPart>();
    // The owner and the map entry are set before SetPartData, because installing an instance
    // already reports to the avatar and looks up the attach target through it.
    part->xStoryAvatar = this;
    m_AllParts[type] = part;
    part->SetPartData(type, mesh, skeleton, attachPartType, attachBoneName);
    return part;
}

XStoryAvatar::PartRef XStoryAvatar::GetPart(int type) const {
    const auto found = m_AllParts.find(type);
    return found == m_AllParts.end() ? nullptr : found->second;
}

void XStoryAvatar::Clear() {
    for (const PartRef& part : OtherParts(nullptr)) {
        if (!part) continue;
        part->ClearMesh();
        part->ClearSkeleton();
    }
    // The map is emptied only after the loop: ClearSkeleton calls back into OnPreSkeletionChange,
    // which finds the attached parts in it. Afterwards AddPart creates a new component even for a
    // type used before.
    m_AllParts.clear();
}

void XStoryAvatar::SetCastShadow(bool isCastShadow) {
    if (isCastShadow == m_IsCastShadow) return;
    m_IsCastShadow = isCastShadow;
    for (const PartRef& part : OtherParts(nullptr)) {
        // UpdateShadow takes the opposite sense, "remove", hence the negation. Parts that get
        // their mesh later read the flag when they install it.
        if (part) part->UpdateShadow(!isCastShadow);
    }
}

void XStoryAvatar::OnPreSkeletionChange(const PartRef& target) {
    for (const PartRef& part : OtherParts(target)) {
        // Only parts with a bone name are moved here. This runs before the target destroys its
        // skeleton, so that they are off its bones in time.
        if (part && target && part->GetAttachPartType() == target->GetPartType() &&
            !part->GetAttachBoneName().empty()) {
            part->OnAttachPreSkeletionChange(target);
        }
    }
    onPreSkeletionChange(target);
}

void XStoryAvatar::OnSkeletionChange(const PartRef& target) {
    for (const PartRef& part : OtherParts(target)) {
        // No bone name is asked for here, since a part without one may still bind its skin to the
        // target's bones. With a target of type 2, the parts whose attach type is 2 update.
        if (part && target && part->GetAttachPartType() == target->GetPartType()) {
            part->OnAttachSkeletionChange(target);
        }
    }
    onSkeletonChange(target);
}

void XStoryAvatar::OnMeshChange(const PartRef& target) {
    onMeshChange(target);
}

std::vector<XStoryAvatar::PartRef> XStoryAvatar::OtherParts(const PartRef& target) const {
    std::vector<PartRef> parts;
    for (const auto& [type, part] : m_AllParts) {
        if (part != target) parts.push_back(part);
    }
    return parts;
}

}  // namespace xgame
