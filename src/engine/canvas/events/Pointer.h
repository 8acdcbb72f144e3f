#pragma once

#include <vector>

#include "engine/canvas/events/PointerEvent.h"

namespace engine {

/// Follows one finger or mouse button through hovering, pressing, dragging and clicking.
class Pointer {
public:
    Pointer(int id, PointerButton button);

    const PointerEvent& GetEvent() const { return *m_Event; }
    bool IsPressed() const { return m_IsPressed; }

    /// Comes first in each frame, with what is hit there.
    void MoveTo(Vector2 position, const RaycastResult& hit);
    /// Sends the exits and entries that make `node` the hovered one.
    void Hover(SceneNode* node);
    void Press();
    void Drag();
    void Release(bool mayClick = true);
    void Scroll(Vector2 notches);

private:
    void CountClick(const Ref<SceneNode>& target);
    void BeginDrag();

    std::shared_ptr<PointerEvent> m_Event;
    /// The hovered node and its ancestors.
    std::vector<Ref<SceneNode>> m_Hovered;
    Ref<SceneNode> m_LastTarget;
    double m_LastPressTime = 0;
    int m_ClickCount = 0;
    bool m_IsPressed = false;
};

}  // namespace engine
