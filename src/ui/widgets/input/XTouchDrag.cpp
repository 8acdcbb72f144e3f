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
    _startTouchPos = {event.position.x, event.position.y, 0};
}

void XTouchDrag::OnEndDrag(engine::PointerEvent& event) {
    if (event.position.y < _startTouchPos.y) _dragDir = DragDir::Down;
    if (event.position.y > _startTouchPos.y) _dragDir = DragDir::Up;
    onEndDrag(static_cast<int>(_dragDir));
    _dragDir = DragDir::None;
}

void XTouchDrag::OnDestroy() {
    onDrag.Clear();
    onEndDrag.Clear();
}

}  // namespace xgame::XGUI
