#pragma once

#include <initializer_list>
#include <vector>

#include "engine/canvas/events/PointerEvent.h"

namespace engine {

/// One for each interface in `Handlers.h`.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PrepareDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    Submit
};

/// Turns polled input into events on nodes, each frame from when the first raycaster is enabled.
class EventSystem {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// Everything under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// The same into `hits`, whose room is kept, for what raycasts every frame.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);
    /// Whether the mouse, or the finger with this id, is over a graphic in this frame.
    static bool IsPointerOverNode(int pointerId = PointerEvent::kMouseId);

    /// Calls every handler on the node itself, logging their errors. False when it has none.
    static bool Execute(SceneNode* node, EventKind kind, PointerEvent& event);
    /// Executes on the nearest node that has a handler, and returns that node.
    static SceneNode* Bubble(SceneNode* node, EventKind kind, PointerEvent& event);
    /// The nearest node at or above `node` that handles any of `kinds`.
    static SceneNode* FindHandler(SceneNode* node, std::initializer_list<EventKind> kinds);

    static SceneNode* GetSelected();
    static void SetSelected(SceneNode* node);

    /// In pixels.
    static float GetDragThreshold();
    static void SetDragThreshold(float pixels);
};

}  // namespace engine
