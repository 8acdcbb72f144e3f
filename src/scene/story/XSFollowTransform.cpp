/*
 * Copies another transform's position and rotation onto this node in late frames. When no
 * transform is set, the first late frame is spent searching for one by name, and following begins
 * with the next.
 */
#include "scene/story/XSFollowTransform.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

using engine::Transform;

/// Depth first, `root` first.
Transform* FindActive(Transform& root, const std::string& name) {
    // An inactive node hides its whole subtree from the search, even children that match by name.
    if (!root.GetNode().IsActiveInHierarchy()) return nullptr;
    if (root.GetNode().GetName() == name) return &root;
    for (const auto& child : root.GetChildren()) {
        if (child) {
            if (Transform* found = FindActive(*child, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

void XSFollowTransform::Describe(engine::TypeBuilder<XSFollowTransform>& type) {
    using F = XSFollowTransform;
    type.Stored<&F::m_CacheTransform>("m_CacheTransform")
        .Stored<&F::m_TargetObject>("m_TargetObject")
        .Stored<&F::m_TargetNodeNameObject>("m_TargetNodeNameObject")
        .Stored<&F::m_NodeName>("m_NodeName")
        .Stored<&F::m_IsFristFrame>("m_isFristFrame");
}

void XSFollowTransform::OnStart() {
    m_CacheTransform = &GetTransform();
}

void XSFollowTransform::OnLateFrame() {
    // The exchange sets the flag on the first late frame, so the search runs at most once, whether
    // it finds a node or not.
    if (!std::exchange(m_IsFristFrame, true) && !m_TargetNodeNameObject) return FindTarget();
    if (!m_TargetNodeNameObject || !m_CacheTransform) return;
    m_CacheTransform->SetPosition(m_TargetNodeNameObject->GetPosition());
    m_CacheTransform->SetRotation(m_TargetNodeNameObject->GetRotation());
}

void XSFollowTransform::FindTarget() {
    if (!m_TargetObject || m_NodeName.empty()) return;
    m_TargetNodeNameObject = FindActive(m_TargetObject->GetTransform(), m_NodeName);
}

}  // namespace xgame
