/*
 * Passes drag steps on as they come and, at the end, compares the pointer's height with the one
 * stored at the beginning to report a direction number.
 */
#include "ui/widgets/input/XTouchDrag.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XTouchDrag::Describe(engine::TypeBuilder<XTouchDrag>& type) {
    type.Field<&XTouchDrag::onDrag>("onDrag")
        .Field<&XTouchDrag::onEndDrag>("onEndDrag")
        .Method<&XTouchDrag::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XTouchDrag::OnDrag>("OnDrag(event)")
        .Method<&XTouchDrag::OnEndDrag>("OnEndDrag(event)");
}

void XTouchDrag::OnBeginDrag(engine::PointerEvent& event) {
    m_StartTouchPos = {event.position.x, event.position.y, 0};
}

void XTouchDrag::OnEndDrag(engine::PointerEvent& event) {
    // Starting at y 100 and ending at 60 reports 2 (Down). Equal heights match neither test and
    // report 0.
    if (event.position.y < m_StartTouchPos.y) m_DragDir = DragDir::Down;
    if (event.position.y > m_StartTouchPos.y) m_DragDir = DragDir::Up;
    onEndDrag(static_cast<int>(m_DragDir));
    // Reset so that a later level drag does not repeat this direction.
    m_DragDir = DragDir::None;
}

void XTouchDrag::OnDestroy() {
    onDrag.Clear();
    onEndDrag.Clear();
}

}  // namespace xgame::XGUI
