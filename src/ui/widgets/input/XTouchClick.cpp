/*
 * Passes a click on to `onClick` unless the pointer has strayed too far from where it was pressed,
 * measured in a straight line.
 */
#include "ui/widgets/input/XTouchClick.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XTouchClick::Describe(engine::TypeBuilder<XTouchClick>& type) {
    type.Field<&XTouchClick::onClick>("onClick")
        .StoredField<&XTouchClick::distance>("distance")
        .Method<&XTouchClick::OnPointerClick>("OnPointerClick(event)");
}

void XTouchClick::OnPointerClick(engine::PointerEvent& event) {
    const float moved = (event.position - event.pressPosition).Length();
    // A move of exactly `distance` still counts: with 10, a move of 10 passes and 10.5 is dropped.
    if (distance != -1 && distance < moved) return;
    onClick(event);
}

}  // namespace xgame::XGUI
