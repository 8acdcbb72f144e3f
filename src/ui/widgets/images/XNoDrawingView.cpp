/*
 * Exposes to scripts the two dirty calls, which this graphic overrides with empty bodies, so
 * calling them changes nothing.
 */
#include "ui/widgets/images/XNoDrawingView.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XNoDrawingView::Describe(engine::TypeBuilder<XNoDrawingView>& type) {
    type.Method<&XNoDrawingView::SetMaterialDirty>("SetMaterialDirty")
        .Method<&XNoDrawingView::SetVerticesDirty>("SetVerticesDirty");
}

}  // namespace xgame::XGUI
