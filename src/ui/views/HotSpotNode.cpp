/*
 * Keeps the on and off states of a tree of notices and carries changes upward. A leaf is switched
 * by `SetActive`; `SetActiveInternal` then tells the components that show it and has the parent
 * work out its own state from its children, and so on up to the root.
 */
#include "ui/views/HotSpotNode.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"
#include "ui/views/XHotSpot.h"

namespace xgame::XGUI {

constexpr std::size_t kIndent = 8;

void HotSpotNode::Describe(engine::TypeBuilder<HotSpotNode>& type) {
    type.Property<&HotSpotNode::GetNodeName>("nodeName")
        .Property<&HotSpotNode::IsActive>("active")
        .Property<&HotSpotNode::m_Depth>("depth")
        .Property<[](HotSpotNode& self) { return self.m_Parent.lock(); }>("parent")
        .Property<[](HotSpotNode& self) { return self.m_Children; }>("childs")
        .Property<&HotSpotNode::GetTarget>("target")
        .Property<&HotSpotNode::GetTargets>("targets")
        .Method<&HotSpotNode::SetActive>("SetActive(active)")
        .Method<&HotSpotNode::GetActiveChildCount>("GetActiveChildCount")
        .Method<&HotSpotNode::GetActiveChildNodeName>("GetActiveChildNodeName")
        .Method<&HotSpotNode::ToString>("ToString");
}

// A root has depth 1, and each child one more than its parent.
HotSpotNode::HotSpotNode(std::string path, const std::shared_ptr<HotSpotNode>& parent)
    : m_NodeName(std::move(path)), m_Depth(parent ? parent->m_Depth + 1 : 1), m_Parent(parent) {}

void HotSpotNode::SetActive(bool active) {
    if (active == m_Active) return;
    // Only a node without children takes the state given. For another one the request is logged
    // and dropped, since its state follows from its children.
    if (m_Children.empty()) return SetActiveInternal(active);
    engine::LogInfo(engine::Format(
        "HotSpotNode::SetActive {0} 此节点是根据子节点状态改变不可直接设置！", m_NodeName));
}

void HotSpotNode::SetActiveInternal(bool active) {
    m_Active = active;
    for (const engine::Ref<XHotSpot>& target : m_Targets) {
        // A target may have been renamed by a listener during this walk, and must then not show
        // this notice.
        if (target && target->GetHotName() == m_NodeName) target->Show(*this);
    }
    if (const auto parent = m_Parent.lock()) {
        // Runs even if the parent stays on, for its count may have changed: a second child
        // switched on turns 1 into 2. `m_Active` is set before, so the count includes this node.
        parent->SetActiveInternal(parent->GetActiveChildCount() > 0);
    }
}

engine::Ref<XHotSpot> HotSpotNode::GetTarget() const {
    // With no target or with several there is no single answer, so the result is null.
    if (m_Targets.Size() != 1) return nullptr;
    return *m_Targets.FindIf([](const engine::Ref<XHotSpot>&) { return true; });
}

std::vector<engine::Ref<XHotSpot>> HotSpotNode::GetTargets() const {
    std::vector<engine::Ref<XHotSpot>> targets;
    for (const engine::Ref<XHotSpot>& target : m_Targets) targets.push_back(target);
    return targets;
}

int HotSpotNode::GetActiveChildCount() const {
    return static_cast<int>(std::ranges::count_if(m_Children, &HotSpotNode::IsActive));
}

std::vector<std::string> HotSpotNode::GetActiveChildNodeName() const {
    std::vector<std::string> names;
    for (const auto& child : m_Children) {
        if (child->m_Active) names.push_back(child->m_NodeName);
    }
    return names;
}

std::string HotSpotNode::ToString() const {
    std::string text = engine::Format("hotName[{0}]  target:[{1}]  child:[{2}]  {3}\n", m_NodeName,
                                      m_Targets.Size(), m_Children.size(), m_Active ? "√" : "");
    for (const auto& child : m_Children) {
        // The children of a root are indented by 8 spaces, theirs by 16. Each child's text ends
        // its own line.
        text += std::string(m_Depth * kIndent, ' ') + "|_ " + child->ToString();
    }
    return text;
}

}  // namespace xgame::XGUI
