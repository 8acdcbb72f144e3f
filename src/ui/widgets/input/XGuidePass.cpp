/*
 * Finds the controls beneath the overlay once per press and sends them the press, the release and
 * the click. The first of these events fills the stored list, the later ones reuse it, and the
 * click clears it, so a release reaches the controls that were pressed even if the pointer has
 * moved. A flag stops an event that comes back to the overlay from being passed on again.
 */
#include "ui/widgets/input/XGuidePass.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/buttons/XButtonScaleTween.h"
#include "ui/widgets/input/XJoystick.h"

namespace xgame {

void XGuidePass::Describe(engine::TypeBuilder<XGuidePass>& type) {
    type.Stored<&XGuidePass::m_BlockInstanceId>("m_blockInstanceID")
        .Stored<&XGuidePass::m_Debug>("m_debug")
        .StoredField<&XGuidePass::passCount>("passCount")
        .Method<&XGuidePass::SetBlockInstanceID>("SetBlockInstanceID(InstanceID)")
        .Method<&XGuidePass::GetHitObjects>("GetHitObjet(event)")
        .Method<&XGuidePass::OnPointerClick>("OnPointerClick(event)")
        .Method<&XGuidePass::OnPointerDown>("OnPointerDown(event)")
        .Method<&XGuidePass::OnPointerUp>("OnPointerUp(event)");
}

XGuidePass::Nodes XGuidePass::GetHitObjects(const engine::PointerEvent& event) {
    // Works on a copy of the limit, because IsTarget may raise it during this search and passCount
    // must keep its setting.
    m_CurPassCount = passCount;
    Nodes targets;
    if (m_CurPassCount <= 0) return targets;
    for (const auto& node : PointerPass::Beneath(event, GetNode())) {
        // An id of 0 blocks nothing. A blocked node is skipped without using up a place, and the
        // search goes on beneath it.
        if (m_BlockInstanceId != 0 && node->GetInstanceID() == m_BlockInstanceId) continue;
        if (IsTarget(*node, m_CurPassCount)) targets.push_back(node);
        if (static_cast<int>(targets.size()) >= m_CurPassCount) break;
    }
    return targets;
}

// Tells whether the node is a control to pass to, and may raise the wanted count. A disabled
// button does not qualify as a button, but still counts if it has a stick or a toggle.
bool XGuidePass::IsTarget(const engine::SceneNode& node, int& wanted) {
    if (const auto* button = node.GetComponent<XGUI::XButton>(); button && button->IsEnabled()) {
        // A guide layer inside the button takes one more control beneath for itself.
        if (node.GetComponent<XGuidePass>()) ++wanted;
        return true;
    }
    return node.GetComponent<XGUI::XJoystick>() || node.GetComponent<engine::Toggle>();
}

void XGuidePass::OnPointerDown(engine::PointerEvent& event) {
    PassPressOrRelease(event, engine::EventKind::PointerDown);
}

void XGuidePass::OnPointerUp(engine::PointerEvent& event) {
    PassPressOrRelease(event, engine::EventKind::PointerUp);
}

void XGuidePass::PassPressOrRelease(engine::PointerEvent& event, engine::EventKind kind) {
    // An empty result is stored too, so the release and click of that press do not search again.
    if (!m_HitObjs) m_HitObjs = GetHitObjects(event);
    const Nodes targets = *m_HitObjs;
    // Clears a press that a control beneath was left holding.
    for (const auto& node : targets) {
        // The list outlives the event that filled it, so a node may be gone by now.
        if (!node) continue;
        if (auto* tween = node->GetComponent<XGUI::XButtonScaleTween>()) tween->OnPointerUp(event);
    }
    PassEvent(event, targets, kind);
}

void XGuidePass::OnPointerClick(engine::PointerEvent& event) {
    if (!m_HitObjs) m_HitObjs = GetHitObjects(event);
    PassEvent(event, *m_HitObjs, engine::EventKind::PointerClick);
    // The next press has to search afresh.
    m_HitObjs.reset();
}

// Delivers one event to each target in turn, topmost first. An event that reaches this overlay
// again during the delivery is dropped, which prevents endless recursion.
void XGuidePass::PassEvent(engine::PointerEvent& event, Nodes targets, engine::EventKind kind) {
    // The targets are a copy: a control beneath may clear or refill this overlay's own list.
    if (m_HasPassEvent) return;
    m_HasPassEvent = true;
    // Lowers the flag on leaving the scope, even through an exception; left raised, it would block
    // all later events.
    struct Finish {
        bool& passing;
        ~Finish() { passing = false; }
    } finish{m_HasPassEvent};
    for (const auto& node : targets) {
        if (!node) continue;
        if (m_Debug) engine::LogInfo("PassEvent你的组件的名字：" + node->GetName());
        engine::EventSystem::Execute(node.Get(), kind, event);
    }
}

}  // namespace xgame
