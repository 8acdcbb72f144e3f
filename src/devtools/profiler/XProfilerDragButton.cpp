/*
 * Passes drag events on to onDrag and uses isDrag to swallow the click that the release of a drag
 * may bring: OnDrag raises the flag and OnEndDrag lowers it.
 */
#include "devtools/profiler/XProfilerDragButton.h"

#include "engine/canvas/events/PointerEvent.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XProfilerDragButton::Describe(engine::TypeBuilder<XProfilerDragButton>& type) {
    type.Field<&XProfilerDragButton::isDrag>("isDrag")
        .Field<&XProfilerDragButton::onDrag>("onDrag")
        .Method<&XProfilerDragButton::OnDrag>("OnDrag(event)")
        .Method<&XProfilerDragButton::OnEndDrag>("OnEndDrag(event)")
        .Method<&XProfilerDragButton::OnPointerClick>("OnPointerClick(event)");
}

void XProfilerDragButton::OnDrag(engine::PointerEvent& event) {
    isDrag = true;
    onDrag(event);
}

void XProfilerDragButton::OnEndDrag(engine::PointerEvent&) {
    isDrag = false;
}

void XProfilerDragButton::OnPointerClick(engine::PointerEvent& event) {
    // A click is dropped only while isDrag is still set, so this check relies on the click
    // arriving before OnEndDrag.
    if (!event.IsLeft() || isDrag) return;
    Button::OnPointerClick(event);
    isDrag = false;
}

void XProfilerDragButton::OnDestroy() {
    Button::OnDestroy();
    onDrag.Clear();
}

}  // namespace xgame
