#include "ui/widgets/input/XDoubleClick.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XDoubleClick::Describe(engine::TypeBuilder<XDoubleClick>& type) {
    type.Field<&XDoubleClick::onClickCount>("onClickCount")
        .Method<&XDoubleClick::OnPointerClick>("OnPointerClick(event)");
}

void XDoubleClick::OnPointerClick(engine::PointerEvent& event) {
    if (event.dragging) return;
    clickCount = event.clickCount;
    if (clickCount == 1) CallAfter(kSeriesSeconds, {this, &XDoubleClick::onClicks});
}

}  // namespace xgame::XGUI
