/*
 * Registers the tab views and the tab list's item renderer, after the view types, since both views
 * name XView as their base; nothing is added when BeginModule returns false.
 */
#include "ui/views/tabs/TabTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/tabs/XTabListView.h"
#include "ui/views/tabs/XTabView.h"

namespace xgame {

using namespace XGUI;

void RegisterTabTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/views/tabs")) return;
    types.Add<XTabListView, XView>("XGUI.XTabListView");
    types.Add<XTabListView::XTabItemRenderer>("XGUI.XTabListView.XTabItemRenderer");
    types.Add<XTabView, XView>("XGUI.XTabView");
}

}  // namespace xgame
