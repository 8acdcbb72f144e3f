/*
 * Turns positions and button states into events on scene nodes, all carrying the one PointerEvent
 * that the pointer owns. MoveTo has to come first, because hovering, pressing, dragging and
 * scrolling work from the position and hit it stores there. Press picks the nodes for the release,
 * the click and the drag, and they stay fixed while the pointer moves, until Release clears them.
 */
#include "engine/canvas/events/Pointer.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

constexpr double kMultiClickSeconds = 0.3;

}  // namespace

using enum EventKind;

Pointer::Pointer(int id, PointerButton button) : m_Event(std::make_shared<PointerEvent>()) {
    m_Event->pointerId = id;
    m_Event->button = button;
}

void Pointer::MoveTo(Vector2 position, const RaycastResult& hit) {
    m_Event->delta = position - std::exchange(m_Event->position, position);
    m_Event->currentRaycast = hit;
}

void Pointer::Hover(SceneNode* node) {
    // The list starts with the hovered node itself, so its front tells whether anything changed;
    // an empty list stands for no node.
    if (m_Hovered.empty() ? !node : node && m_Hovered.front() == node) return;
    std::vector<Ref<SceneNode>> hovered;
    for (Transform* at = node ? &node->GetTransform() : nullptr; at; at = at->GetParent()) {
        hovered.emplace_back(at->GetNode());
    }
    // Skips nodes found in both chains: going from C to D, both under B, sends an exit to C and an
    // entry to D, and B hears nothing.
    const auto sendToRest = [this](const auto& nodes, const auto& except, EventKind kind) {
        for (const Ref<SceneNode>& each : nodes) {
            if (std::ranges::count(except, each) == 0)
                EventSystem::Execute(each.Get(), kind, *m_Event);
        }
    };
    sendToRest(m_Hovered, hovered, PointerExit);
    sendToRest(hovered, m_Hovered, PointerEnter);
    m_Hovered = std::move(hovered);
}

void Pointer::Press() {
    // A press that was never released ends here without a click, before its nodes are overwritten.
    Release(false);
    m_IsPressed = true;
    PointerEvent& event = *m_Event;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    event.eligibleForClick = true;
    event.useDragThreshold = true;

    const Ref<SceneNode> hit = event.currentRaycast.node;
    // Pressing within the selected node keeps the selection. Elsewhere it is cleared before the
    // press is sent, so a press handler can select anew.
    if (EventSystem::FindHandler(hit.Get(), {Select}) != EventSystem::GetSelected()) {
        EventSystem::SetSelected(nullptr);
    }
    event.clickNode = EventSystem::FindHandler(hit.Get(), {PointerClick});
    event.pressNode = EventSystem::FindHandler(hit.Get(), {PointerDown});
    if (!event.pressNode)
        event.pressNode = EventSystem::FindHandler(hit.Get(), {PointerUp, PointerClick});
    event.dragNode =
        EventSystem::FindHandler(hit.Get(), {EventKind::BeginDrag, EventKind::Drag, EndDrag});
    // Counted before the press is sent, so its handler already sees the new clickCount.
    CountClick(event.pressNode);
    EventSystem::Execute(event.pressNode.Get(), PointerDown, event);
    EventSystem::Execute(event.dragNode.Get(), PrepareDrag, event);
}

void Pointer::CountClick(const Ref<SceneNode>& target) {
    const double now = Time::UnscaledNow();
    // Each gap is measured from the previous press: presses at 0, 0.2 and 0.4 seconds count 1, 2
    // and 3, and one at 0.9 starts again at 1.
    const bool isRepeat =
        target && target == m_LastTarget && now - m_LastPressTime < kMultiClickSeconds;
    m_ClickCount = isRepeat ? m_ClickCount + 1 : 1;
    m_Event->clickCount = m_ClickCount;
    m_LastTarget = target;
    m_LastPressTime = now;
}

void Pointer::Drag() {
    PointerEvent& event = *m_Event;
    // Press zeroes the delta, so the frame of the press cannot begin a drag, even without a
    // threshold.
    if (!m_IsPressed || !event.dragNode || event.delta == Vector2()) return;
    const float threshold = event.useDragThreshold ? EventSystem::GetDragThreshold() : 0;
    if (!event.dragging && Vector2::Distance(event.position, event.pressPosition) >= threshold) {
        BeginDrag();
    }
    if (event.dragging) EventSystem::Execute(event.dragNode.Get(), EventKind::Drag, event);
}

void Pointer::BeginDrag() {
    PointerEvent& event = *m_Event;
    EventSystem::Execute(event.dragNode.Get(), EventKind::BeginDrag, event);
    event.dragging = true;
    // A drag cancels the click unless one node takes both.
    if (event.clickNode != event.dragNode) event.eligibleForClick = false;
    // If another node takes the drag, the pressed one gets its release now, and clearing it keeps
    // Release from sending a second.
    if (event.pressNode == event.dragNode) return;
    EventSystem::Execute(event.pressNode.Get(), PointerUp, event);
    event.pressNode = nullptr;
}

void Pointer::Release(bool mayClick) {
    // The mouse calls this in every frame with the button up, so only the first call after a press
    // may pass.
    if (!std::exchange(m_IsPressed, false)) return;
    PointerEvent& event = *m_Event;
    EventSystem::Execute(event.pressNode.Get(), PointerUp, event);
    SceneNode* below = EventSystem::FindHandler(event.currentRaycast.node.Get(), {PointerClick});
    // The hits may differ as long as they lead to the same click handler, as when pressing a
    // button's label and releasing on its icon.
    if (mayClick && event.eligibleForClick && event.clickNode == below) {
        EventSystem::Execute(below, PointerClick, event);
    }
    if (event.dragging) EventSystem::Execute(event.dragNode.Get(), EndDrag, event);
    // Cleared last, so that the handlers above can still tell whether a drag was going on.
    event.dragging = event.eligibleForClick = false;
    event.pressNode = event.clickNode = event.dragNode = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
    m_Event->scrollDelta = notches;
    if (notches == Vector2()) return;
    EventSystem::Bubble(m_Event->currentRaycast.node.Get(), EventKind::Scroll, *m_Event);
}

}  // namespace engine
