/*
 * Keeps the latest click count of a series and lets one delayed call report it.
 */
#include "ui/widgets/input/XDoubleClick.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XDoubleClick::Describe(engine::TypeBuilder<XDoubleClick>& type) {
    type.Field<&XDoubleClick::onClickCount>("onClickCount")
        .Method<&XDoubleClick::OnPointerClick>("OnPointerClick(event)");
}

void XDoubleClick::OnPointerClick(engine::PointerEvent& event) {
    if (event.dragging) return;
    m_ClickCount = event.clickCount;
    // Only the first click starts the timer: counts 1, 2 and 3 within 0.25 seconds give one report
    // of 3.
    if (m_ClickCount == 1) CallAfter(kSeriesSeconds, {this, &XDoubleClick::OnClicks});
}

}  // namespace xgame::XGUI
