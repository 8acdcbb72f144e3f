#pragma once

#include "engine/canvas/events/PointerEvent.h"

// A component hears an event by deriving from its interface, while it is active and enabled. An
// event goes to the nearest node at or above the hit that has a handler, and to every handler
// there.

namespace engine {

/// Unlike other events, entering and leaving reach every ancestor of the hit too.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

/// The pointer has left the node and all below it, or the finger has lifted.
class PointerExitHandler {
public:
    virtual void OnPointerExit(PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

/// A button or finger went down on the node.
class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the node that took the press, on release or when another node takes the drag.
class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Pressed and released on the same node.
class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Goes, at the press, to the node that would get the drag.
class PrepareDragHandler {
public:
    virtual void OnPrepareDrag(PointerEvent& event) = 0;

protected:
    ~PrepareDragHandler() = default;
};

/// The pointer has moved past the drag threshold.
class BeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEvent& event) = 0;

protected:
    ~BeginDragHandler() = default;
};

/// Each frame in which a dragging pointer moves.
class DragHandler {
public:
    virtual void OnDrag(PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

/// A dragging pointer was released; it follows the click, if there is one.
class EndDragHandler {
public:
    virtual void OnEndDrag(PointerEvent& event) = 0;

protected:
    ~EndDragHandler() = default;
};

/// The mouse wheel turned.
class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// The node has become the selected one.
class SelectHandler {
public:
    virtual void OnSelect(PointerEvent& event) = 0;

protected:
    ~SelectHandler() = default;
};

/// The node is no longer the selected one.
class DeselectHandler {
public:
    virtual void OnDeselect(PointerEvent& event) = 0;

protected:
    ~DeselectHandler() = default;
};

/// Return was pressed while the node was selected.
class SubmitHandler {
public:
    virtual void OnSubmit(PointerEvent& event) = 0;

protected:
    ~SubmitHandler() = default;
};

}  // namespace engine
