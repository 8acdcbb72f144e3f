/*
 * Ties red-dot components to a shared tree of notices addressed by path. Nodes are built when a
 * path is first named, by a component or by `SetHotSpotActive`. A component enters itself as a
 * target of its node, and the node calls `Show` on it when the state is worked out again. `Show`
 * updates the image and the count and tells the listeners.
 */
#include "ui/views/XHotSpot.h"

#include <algorithm>
#include <map>

#include "core/XLogger.h"
#include "engine/base/Immortal.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/WalkMap.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "ui/views/XImage.h"

namespace xgame::XGUI {

namespace {

/// Keeps the walks of the tree, which recurse, off the end of the stack.
constexpr int kMaxDepth = 64;

// Holds each node under its full path, and those without a parent again in `roots`. The shared
// pointers here keep parents alive, which a child holds only weakly.
struct Tree {
    /// Walked while the notices that it shows run scripts, which may add nodes.
    engine::WalkMap<std::string, XHotSpot::Node> nodes;
    engine::OrderedMap<std::string, XHotSpot::Node> roots;
};

Tree& GetTree() {
    return engine::Immortal<Tree>();
}

XHotSpot::Node Find(const std::string& path) {
    const XHotSpot::Node* found = GetTree().nodes.Find(path);
    return found ? *found : nullptr;
}

// A map of its own for the reader, who can change it without touching the tree; the nodes in it
// are shared.
std::map<std::string, XHotSpot::Node> CopyRoots() {
    return {GetTree().roots.begin(), GetTree().roots.end()};
}

}  // namespace

void XHotSpot::Describe(engine::TypeBuilder<XHotSpot>& type) {
    type.Stored<&XHotSpot::m_HotName>("m_HotName")
        .Stored<&XHotSpot::m_TargetImage>("m_TargetImage")
        .Stored<&XHotSpot::m_TargetText>("m_TargetText")
        .Property<&XHotSpot::GetHotName, &XHotSpot::SetHotName>("hotName")
        .Property<&XHotSpot::IsHotActive>("hotActive")
        .Property<&XHotSpot::m_TargetImage>("targetImage")
        .Property<&XHotSpot::m_TargetText>("targetText")
        .Property<&CopyRoots>("s_RootNodes")
        .Field<&XHotSpot::s_OnChange>("s_OnChange")
        .Field<&XHotSpot::onStateChange>("OnStateChange")
        .Method<&XHotSpot::SetHotActive>("SetHotActive(active)")
        .Method<&XHotSpot::OnHotChange>("OnHotChange(node)")
        .Function<&SetHotSpotActive>("SetHotSpotActive(hotName, active)")
        .Function<&IsShowing>("IsShowing(hotName)")
        .Function<&GetNodeByHotName>("GetNodeByHotName(hotName)")
        .Function<&DefaultHotSpotMap>("DefaultHotSpotMap")
        .Function<&ToStringInfo>("ToStringInfo");
}

// Builds the path if it is new, so a notice can be switched before any component shows it.
void XHotSpot::SetHotSpotActive(const Name& hotName, bool active) {
    if (hotName && !hotName->empty()) return FindOrBuild(*hotName)->SetActive(active);
    XLogger::WarningFormat("XHotSpot::SetHotSpotActive hotName is null {0}", active);
}

// Only looks: an unknown path is off and is not built.
bool XHotSpot::IsShowing(const Name& hotName) {
    const Node node = hotName ? Find(*hotName) : nullptr;
    return node && node->IsActive();
}

XHotSpot::Node XHotSpot::GetNodeByHotName(const std::string& hotName) {
    return GetTree().roots.contains(hotName) ? Find(hotName) : nullptr;
}

void XHotSpot::DefaultHotSpotMap() {
    for (const auto& [path, node] : GetTree().nodes) {
        // Switching the leaves is enough, for each change is carried up to the ancestors.
        if (node->m_Children.empty()) node->SetActive(false);
    }
}

std::string XHotSpot::ToStringInfo() {
    std::string text;
    for (const auto& [name, root] : GetTree().roots) text += root->ToString();
    return text;
}

XHotSpot::Node XHotSpot::FindOrBuild(const std::string& path) {
    if (Node known = Find(path)) return known;
    // 63 slashes make 64 levels and pass; one more is refused here, before any node has been
    // built.
    if (std::ranges::count(path, '/') >= kMaxDepth) {
        throw std::invalid_argument(engine::Format("a notice has at most {0} levels", kMaxDepth));
    }
    Node parent;
    // Stops at each slash and at the end: "bag/gems" gives "bag" at 3 and the whole path at 8.
    // Each node found or built becomes the parent of the next.
    for (std::size_t end = 0; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        const std::string prefix = path.substr(0, end);
        Node node = Find(prefix);
        if (!node) {
            node = std::make_shared<HotSpotNode>(prefix, parent);
            GetTree().nodes.Set(prefix, node);
            if (parent) {
                parent->m_Children.push_back(node);
            } else {
                GetTree().roots[prefix] = node;
            }
        }
        parent = node;
    }
    // Called once for a new path, when all its nodes are in place, so listeners can look them up.
    s_OnChange();
    return parent;
}

void XHotSpot::SetHotName(const Name& hotName) {
    if (hotName.value_or("") == m_HotName) return;
    // Must come before the name changes, for the old node is found by the old name.
    RemoveHotSpot();
    m_HotName = hotName.value_or("");
    if (!m_HotName.empty()) return AddHotSpot();
    if (m_TargetImage) m_TargetImage->SetVisible(false);
    m_HotActive = false;
}

void XHotSpot::OnHotChange(HotSpotNode& node) {
    if (m_TargetImage) m_TargetImage->SetVisible(node.IsActive());
    if (m_TargetText) {
        // Counts the direct children that are on, so a leaf gives 0.
        m_TargetText->SetText(std::to_string(node.GetActiveChildCount()));
        m_TargetText->SetEnabled(node.IsActive());
    }
    onStateChange(node.IsActive());
}

void XHotSpot::OnWake() {
    if (m_TargetImage) m_TargetImage->SetVisible(false);
    if (m_TargetText) m_TargetText->SetEnabled(false);
    // One that was named while asleep must show its notice afresh.
    RemoveHotSpot();
    m_HotActive = false;
    if (!m_HotName.empty()) AddHotSpot();
}

void XHotSpot::OnDestroy() {
    // The tree outlives this component and must not keep it as a target.
    RemoveHotSpot();
    onStateChange.Clear();
}

void XHotSpot::AddHotSpot() {
    const Node node = FindOrBuild(m_HotName);
    const engine::Ref<XHotSpot> self = this;
    // A listener of `s_OnChange` may have renamed it.
    if (node->m_NodeName != m_HotName || node->m_Targets.Contains(self)) return;
    node->m_Targets.Add(self);
    // A fresh component is off and hidden already, so only a node that is on needs showing.
    if (m_HotActive != node->IsActive()) Show(*node);
}

void XHotSpot::RemoveHotSpot() {
    if (const Node node = Find(m_HotName)) node->m_Targets.Remove(engine::Ref<XHotSpot>(this));
}

void XHotSpot::Show(HotSpotNode& node) {
    // Set first, so that listeners who ask `IsHotActive` get the new state.
    m_HotActive = node.IsActive();
    OnHotChange(node);
}

}  // namespace xgame::XGUI
