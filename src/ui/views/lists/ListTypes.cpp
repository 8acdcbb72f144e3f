/*
 * Makes the list views, their items, enums and helper components known to the script type
 * registry, in one call. The order matters to read and to keep: the general views come first, then
 * each list type after the base it names. The strings are the names scripts use, so they stay as
 * they are when a C++ class is renamed.
 */
#include "ui/views/lists/ListTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/lists/EffectItem.h"
#include "ui/views/lists/FlexItemRenderer.h"
#include "ui/views/lists/ListItemRenderer.h"
#include "ui/views/lists/XChatComponent.h"
#include "ui/views/lists/XChatNode.h"
#include "ui/views/lists/XDepthSize.h"
#include "ui/views/lists/XDepthView.h"
#include "ui/views/lists/XFlexView.h"
#include "ui/views/lists/XGiftView.h"
#include "ui/views/lists/XIrregularView.h"
#include "ui/views/lists/XListView.h"
#include "ui/views/lists/XListViewAutoSub.h"
#include "ui/views/lists/XListViewCenter.h"
#include "ui/views/lists/XListViewEffect.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterListTypes(engine::TypeRegistry& types) {
    // XView, the base named by many entries below, is not added here, so the view types are
    // registered before the lists.
    RegisterViewTypes(types);
    // A false result skips every registration below.
    if (!types.BeginModule("ui/views/lists")) return;
    // Added ahead of FlexItemRenderer and XChatNode, which name it as their base.
    types.Add<ListItemRenderer>("XGUI.XListView.ListItemRenderer");
    types.Add<XListView, XView>("XGUI.XListView");
    types.AddEnum<XListView::ListLayout>("XGUI.XListView.ListLayout", kListLayoutNames);
    types.AddEnum<XListView::GridConstraint>("XGUI.XListView.GridConstraint",
                                             XListView::kGridConstraintNames);
    types.AddEnum<XListView::CustomLayout>("XGUI.XListView.CustomLayout",
                                           XListView::kCustomLayoutNames);
    types.Add<XTreeView, XListView>("XGUI.XTreeView");
    types.Add<FlexItemRenderer, ListItemRenderer>("XGUI.FlexItemRenderer");
    types.Add<IrregularItemRenderer, FlexItemRenderer>("XGUI.IrregularItemRenderer");
    types.Add<XFlexView, XView>("XGUI.XFlexView");
    types.Add<XIrregularView, XView>("XGUI.XIrregularView");
    // The enum is the one already added for XListView with its enumerators; this gives it a second
    // script name.
    types.AddEnumName<ListLayout>("XGUI.XIrregularView.ListLayout");
    types.Add<XGiftView, XView>("XGUI.XGiftView");
    types.Add<XDepthView, XView>("XGUI.XDepthView");
    types.Add<XDepthSize, Component>("XGUI.XDepthSize");
    types.Add<XListViewCenter, Component>("XGUI.XListViewCenter");
    // This type and its ScrollType are registered without the XGUI prefix that the other names
    // here carry.
    types.Add<XListViewAutoSub, Component>("XListViewAutoSub");
    types.AddEnum<XListViewAutoSub::ScrollType>("XListViewAutoSub.ScrollType",
                                                XListViewAutoSub::kScrollTypeNames);
    types.Add<XListViewEffect, XView>("XGUI.XListViewEffect");
    types.Add<EffectItem>("XGUI.XListViewEffect.EffectItem");
    types.Add<XChatNode, ListItemRenderer>("XGUI.XChatComponent.XChatNode");
    types.Add<XChatComponent, XView>("XGUI.XChatComponent");
}

}  // namespace xgame
