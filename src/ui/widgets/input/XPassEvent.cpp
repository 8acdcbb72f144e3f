/*
 * Passes pointer events that land on this layer to what lies beneath it. A press is remembered
 * with the node it hit, and a click is passed on only if it ends over that same node. The click is
 * delivered at the end of the frame through a coroutine, while the layer's own onClick runs at
 * once. Drags take another path: with isAll set, they go straight to the scroll rects beneath.
 */
#include "ui/widgets/input/XPassEvent.h"

#include "core/helpers/UIAdpat.h"
#include "core/timers/TimerManager.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/buttons/XButtonScaleTween.h"
#include "ui/widgets/input/PointerPass.h"
#include "ui/widgets/input/XPreventClick.h"
#include "ui/widgets/input/XTouchClick.h"

namespace xgame {
namespace {

/// Clicks the node at the end of the frame, after the layer's own listeners have heard the click.
engine::Routine ClickLater(engine::Ref<engine::SceneNode> target,
                           std::shared_ptr<engine::PointerEvent> event, bool debug) {
    co_await engine::EndOfFrame();
    // The node may have been destroyed while the routine waited.
    if (!target) co_return;
    if (debug) engine::LogInfo("穿透组件的名字：" + target->GetName());
    engine::EventSystem::Execute(target.Get(), engine::EventKind::PointerClick, *event);
}

}  // namespace

void XPassEvent::Describe(engine::TypeBuilder<XPassEvent>& type) {
    type.Stored<&XPassEvent::m_BlockInstanceId>("m_blockInstanceID")
        .Stored<&XPassEvent::m_Debug>("m_debug")
        .StoredField<&XPassEvent::isAll>("isAll")
        .StoredField<&XPassEvent::isAdpat>("isAdpat")
        .StoredField<&XPassEvent::isPreventClick>("isPreventClick")
        .StoredField<&XPassEvent::isPenetrate>("isPenetrate")
        .Property<&XPassEvent::isDraging>("isDraging")
        .Field<&XPassEvent::onClick>("onClick")
        .Property<&XPassEvent::GetPenetrate, &XPassEvent::SetPenetrate>("penetrate")
        .Method<&XPassEvent::SetBlockInstanceID>("SetBlockInstanceID(InstanceID)")
        .Method<&XPassEvent::GetHitObjects>("GetHitObjet(event)")
        .Method<&XPassEvent::OnPointerClick>("OnPointerClick(event)")
        .Method<&XPassEvent::OnPointerDown>("OnPointerDown(event)")
        .Method<&XPassEvent::OnPointerUp>("OnPointerUp(event)")
        .Method<&XPassEvent::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XPassEvent::OnEndDrag>("OnEndDrag(event)")
        .Method<&XPassEvent::OnDrag>("OnDrag(event)");
}

// Picks the topmost node beneath that is not blocked. If the blocked node comes first, isPenetrate
// decides: set, the search goes on below it; unset, nothing is hit. An id of 0 blocks nothing.
engine::SceneNode* XPassEvent::GetHitObjects(const engine::PointerEvent& event) const {
    for (const auto& node : PointerPass::Beneath(event, GetNode())) {
        const bool isBlocked = m_BlockInstanceId != 0 && node->GetInstanceID() == m_BlockInstanceId;
        if (!isBlocked) return node.Get();
        if (!isPenetrate) return nullptr;
    }
    return nullptr;
}

void XPassEvent::OnPointerDown(engine::PointerEvent& event) {
    engine::SceneNode* beneath = GetHitObjects(event);
    if (!beneath) return;
    m_FirstHitGObj = beneath;
    // Only the scale effect is played here; the node gets no press event.
    if (auto* tween = beneath->GetComponent<XGUI::XButtonScaleTween>()) tween->OnPointerDown(event);
}

void XPassEvent::OnPointerUp(engine::PointerEvent& event) {
    // Releases the node that was pressed, even if the pointer is now over another one.
    if (!m_FirstHitGObj) return;
    if (auto* tween = m_FirstHitGObj->GetComponent<XGUI::XButtonScaleTween>()) {
        tween->OnPointerUp(event);
    }
}

void XPassEvent::OnPointerClick(engine::PointerEvent& event) {
    PassEvent(event);
}

void XPassEvent::PassEvent(engine::PointerEvent& event) {
    // Drops a click that comes back to this layer while onClick is still running.
    if (m_HasPassEvent) return;
    m_HasPassEvent = true;
    const engine::Ref<engine::SceneNode> beneath = GetHitObjects(event);
    // A press that hit nothing leaves no node to compare, so the click is then passed on as usual.
    const bool pressedElsewhere = m_FirstHitGObj && m_FirstHitGObj != beneath;
    struct Finish {
        XPassEvent& layer;
        // Runs on every way out below, including an exception from onClick, so the next press
        // starts with no remembered node.
        ~Finish() {
            layer.m_FirstHitGObj = nullptr;
            layer.m_HasPassEvent = false;
        }
    } finish{*this};
    if (pressedElsewhere) {
        if (m_Debug) engine::LogInfo("按下与松开不是同一个对象，不传递事件");
        // Leaves before onClick as well, so a mismatched click is not heard by the layer's own
        // listeners either.
        return;
    }
    // Nothing is passed on during a drag or to a node with XTouchClick, but onClick below can
    // still run.
    if (beneath && !isDraging && !beneath->GetComponent<XGUI::XTouchClick>()) {
        Debug("你的组件的名字：", *beneath);
        // The routine outlives this handler, so it gets its own copy of the event and a reference
        // to the node.
        TimerManager::AddCoroutine(ClickLater(beneath, PointerPass::Copy(event), m_Debug));
    }
    // With isPreventClick off, onClick runs whatever lies beneath. With it on, there must be a
    // node beneath, and that node must not carry XPreventClick.
    if (!isPreventClick || (beneath && !beneath->GetComponent<XPreventClick>())) onClick();
}

void XPassEvent::OnBeginDrag(engine::PointerEvent& event) {
    if (!isAll) return;
    // Until the drag ends, PassEvent sends no click to the node beneath.
    isDraging = true;
    PassHitObjet(event, engine::EventKind::BeginDrag);
}

void XPassEvent::OnDrag(engine::PointerEvent& event) {
    if (isAll) PassHitObjet(event, engine::EventKind::Drag);
}

void XPassEvent::OnEndDrag(engine::PointerEvent& event) {
    if (!isAll) return;
    isDraging = false;
    PassHitObjet(event, engine::EventKind::EndDrag);
}

// Sends the event to every scroll rect beneath, not just the topmost. A blocked node is skipped
// and does not end the walk, whatever isPenetrate says.
void XPassEvent::PassHitObjet(engine::PointerEvent& event, engine::EventKind kind) const {
    for (const auto& node : PointerPass::Beneath(event, GetNode())) {
        if (m_BlockInstanceId != 0 && node->GetInstanceID() == m_BlockInstanceId) continue;
        if (node && node->GetComponent<XGUI::XScrollRect>()) {
            engine::EventSystem::Execute(node.Get(), kind, event);
        }
    }
}

void XPassEvent::OnStart() {
    // Cancels the adaptation scale: a target scale of 2 on an axis gives a local scale of 0.5.
    if (isAdpat)
        GetTransform().SetLocalScale(engine::Vector3::One() / UIAdpat::GetAdpTargetScale());
}

void XPassEvent::Debug(std::string_view text, const engine::SceneNode& node) const {
    if (m_Debug) engine::LogInfo(std::string(text) + node.GetName());
}

}  // namespace xgame
