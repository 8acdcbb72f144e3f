/*
 * Compares the pointer's x at the start and end of a drag and reports a direction to scripts.
 * OnBeginDrag stores the start that OnEndDrag measures from, so the two must come as a pair.
 */
#include "ui/widgets/swipe/XSlideDirection.h"

#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XSlideDirection::Describe(engine::TypeBuilder<XSlideDirection>& type) {
    type.StoredField<&XSlideDirection::moveOffset>("move_offset")
        .Field<&XSlideDirection::onBeginDragHandler>("onBeginDragHandler")
        .Field<&XSlideDirection::onEndDragHandler>("onEndDragHandler")
        .Field<&XSlideDirection::onDragDirectionHandler>("onDragDirectionHandler")
        .Method<&XSlideDirection::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XSlideDirection::OnEndDrag>("OnEndDrag(event)");
}

void XSlideDirection::OnBeginDrag(engine::PointerEvent&) {
    m_Input = engine::Input::GetMousePosition().x;
    onBeginDragHandler();
}

void XSlideDirection::OnEndDrag(engine::PointerEvent&) {
    // Fires for every drag end, before the direction and even when no direction handler is set.
    onEndDragHandler();
    if (!onDragDirectionHandler) return;
    const float x = engine::Input::GetMousePosition().x;
    // Starting at 100 with an offset of 5, ending at 112 reports false and at 80 true; exactly 105
    // reports nothing.
    if (x > m_Input + moveOffset) {
        onDragDirectionHandler(false);
    } else if (x < m_Input + moveOffset) {
        onDragDirectionHandler(true);
    }
}

void XSlideDirection::OnDestroy() {
    onBeginDragHandler.Clear();
    onEndDragHandler.Clear();
    onDragDirectionHandler.Clear();
}

}  // namespace xgame
