/*
 * Registers the tree list's types with the script type registry under their XGUI names.
 */
#include "ui/views/tree/TreeTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/tree/ListTreeObj.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"
#include "ui/views/tree/XListTreeView.h"

namespace xgame {

using namespace XGUI;

void RegisterTreeTypes(engine::TypeRegistry& types) {
    // This comes first because XListTreeView is added below with XView as its base.
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/views/tree")) return;
    types.Add<TreeItemInfo>("XGUI.TreeItemInfo");
    types.Add<TreeItem>("XGUI.TreeItem");
    types.Add<ListTreeObj>("XGUI.ListTreeObj");
    types.Add<XListTreeView, XView>("XGUI.XListTreeView");
    types.AddEnum<XListTreeView::Layout>("XGUI.XListTreeView.Layout", XListTreeView::kLayoutNames);
}

}  // namespace xgame
