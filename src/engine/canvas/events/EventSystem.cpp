/*
 * Finds the components that handle an event and calls them through a table indexed by `EventKind`.
 * `Execute` serves one node, `FindHandler` climbs the parents, and `Bubble` joins the two.
 * `RaycastAll` gathers the hits of all canvases into one sorted list. The selected node and the
 * drag threshold are shared by the whole program, and `SetSelected` reports its changes through
 * `Execute`.
 */
#include "engine/canvas/events/EventSystem.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/events/Pointers.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

struct EventState {
    Ref<SceneNode> selected;
    float dragThreshold = 10;
};

// `call` may run only after `isHandler` has said yes for the same component, since its cast to a
// reference throws on a component without the interface.
struct Route {
    bool (*isHandler)(Component&);
    void (*call)(Component&, PointerEvent&);
};

template <class Handler, void (Handler::*Method)(PointerEvent&)>
constexpr Route kRoute = {[](Component& component) {
                              // A disabled component is no handler, so an event that bubbles
                              // passes it by and can reach a parent.
                              return component.IsActiveAndEnabled() &&
                                     dynamic_cast<Handler*>(&component);
                          },
                          [](Component& component, PointerEvent& event) {
                              (dynamic_cast<Handler&>(component).*Method)(event);
                          }};

/// In the order of `EventKind`.
constexpr Route kRoutes[] = {
    kRoute<PointerEnterHandler, &PointerEnterHandler::OnPointerEnter>,
    kRoute<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
    kRoute<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
    kRoute<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
    kRoute<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
    kRoute<PrepareDragHandler, &PrepareDragHandler::OnPrepareDrag>,
    kRoute<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
    kRoute<DragHandler, &DragHandler::OnDrag>,
    kRoute<EndDragHandler, &EndDragHandler::OnEndDrag>,
    kRoute<ScrollHandler, &ScrollHandler::OnScroll>,
    kRoute<SelectHandler, &SelectHandler::OnSelect>,
    kRoute<DeselectHandler, &DeselectHandler::OnDeselect>,
    kRoute<SubmitHandler, &SubmitHandler::OnSubmit>,
};
// Catches a missing or surplus row as long as `Submit` stays the last kind. It cannot catch two
// rows in the wrong order.
static_assert(std::size(kRoutes) == static_cast<size_t>(EventKind::Submit) + 1);

const Route& RouteOf(EventKind kind) {
    return kRoutes[static_cast<size_t>(kind)];
}

// Applies the same test as `Execute`, so that both agree on what a handler is.
bool Handles(const SceneNode& node, EventKind kind) {
    for (Component* component : node.Components()) {
        if (RouteOf(kind).isHandler(*component)) return true;
    }
    return false;
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Property<&GetSelected, &SetSelected>("selected")
        .Property<&GetDragThreshold, &SetDragThreshold>("dragThreshold")
        .Function<static_cast<std::vector<RaycastResult> (*)(Vector2)>(&RaycastAll)>(
            "RaycastAll(screenPoint)")
        .Function<&IsPointerOverNode>("IsPointerOverNode(pointerId)", PointerEvent::kMouseId)
        .Function<&Execute>("Execute(node, kind, event)")
        .Function<&Bubble>("Bubble(node, kind, event)")
        .Function<[](SceneNode* node, EventKind kind) { return FindHandler(node, {kind}); }>(
            "FindHandler(node, kind)");
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    hits.clear();
    const auto& canvases = CanvasUpdate::Get().GetCanvases();
    // A raycaster runs no scripts, so the list of canvases stays as it is.
    for (const Ref<Canvas>& canvas : canvases) {
        if (auto* raycaster = canvas->GetNode().GetComponent<GraphicRaycaster>()) {
            raycaster->AddHits(screenPoint, hits);
        }
    }
    // Each raycaster adds the hits of its own canvas, so the order across canvases arises here.
    // The sort does not keep equal hits in their order of arrival.
    std::ranges::sort(hits, &RaycastResult::IsAbove);
}

bool EventSystem::IsPointerOverNode(int pointerId) {
    return Pointers::Get().IsOverNode(pointerId);
}

bool EventSystem::Execute(SceneNode* node, EventKind kind, PointerEvent& event) {
    if (!node) return false;
    const Route& route = RouteOf(kind);
    bool isHandled = false;
    for (Component* component : node->Components()) {
        // Tested right before each call, so a component that an earlier handler has disabled is
        // skipped.
        if (!route.isHandler(*component)) continue;
        isHandled = true;
        // Guarded one by one, so that an error in one handler does not keep the event from the
        // next. A handler that fails still counts as having handled it.
        Guarded([&] { route.call(*component, event); });
    }
    return isHandled;
}

SceneNode* EventSystem::Bubble(SceneNode* node, EventKind kind, PointerEvent& event) {
    // Held as a `Ref` because the handlers run before the return and may destroy the node. Without
    // a handler this is null, and `Execute` does nothing.
    const Ref<SceneNode> handler = FindHandler(node, {kind});
    Execute(handler.Get(), kind, event);
    return handler.Get();
}

SceneNode* EventSystem::FindHandler(SceneNode* node, std::initializer_list<EventKind> kinds) {
    // Starts at the node itself and ends after the root. A click on a label without a click
    // handler thus reaches the button above it. The nearest node wins, whichever of the kinds it
    // handles; a null node finds nothing.
    for (Transform* at = node ? &node->GetTransform() : nullptr; at; at = at->GetParent()) {
        const auto handles = [at](EventKind kind) { return Handles(at->GetNode(), kind); };
        if (std::ranges::any_of(kinds, handles)) return &at->GetNode();
    }
    return nullptr;
}

SceneNode* EventSystem::GetSelected() {
    return Immortal<EventState>().selected.Get();
}

void EventSystem::SetSelected(SceneNode* node) {
    Ref<SceneNode>& selected = Immortal<EventState>().selected;
    // Selecting the same node again sends no events.
    if (selected == node) return;
    const auto event = std::make_shared<PointerEvent>();
    // The selection is emptied before the handlers run, so they see no selected node, and clearing
    // it again from inside returns at once. If the first node's handler selects a third while a
    // second is being selected, the third stays and the second gets no event.
    Execute(std::exchange(selected, nullptr).Get(), EventKind::Deselect, *event);
    // What a handler has selected meanwhile stands.
    if (selected) return;
    // Stored before the call, so that `GetSelected` already gives this node inside its handlers.
    selected = node;
    Execute(selected.Get(), EventKind::Select, *event);
}

float EventSystem::GetDragThreshold() {
    return Immortal<EventState>().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    Immortal<EventState>().dragThreshold = pixels;
}

}  // namespace engine
