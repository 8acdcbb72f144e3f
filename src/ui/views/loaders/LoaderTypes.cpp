/*
 * Registers the loader and layout classes, with their nested item types and enums, under the names
 * given as strings. RegisterLoaderTypes first has the view types registered, because XLoader names
 * XView as its base, and then adds its own module. Within the module a base is added before the
 * types that derive from it.
 */
#include "ui/views/loaders/LoaderTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/loaders/XCircleLayout.h"
#include "ui/views/loaders/XLayoutLoader.h"
#include "ui/views/loaders/XLayoutLoaderList.h"
#include "ui/views/loaders/XListHorizontalLayoutGroup.h"
#include "ui/views/loaders/XLoader.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterLoaderTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // A false result skips all the registrations below, but the view types above have been asked
    // for by then.
    if (!types.BeginModule("ui/views/loaders")) return;
    types.Add<XLoader, XView>("XGUI.XLoader");
    types.Add<XLoader::LoaderItemRenderer>("XGUI.XLoader.LoaderItemRenderer");
    types.Add<XLayoutLoader, XLoader>("XGUI.XLayoutLoader");
    types.Add<XLayoutLoader::LayoutItemRenderer>("XGUI.XLayoutLoader.LayoutItemRenderer");
    // This class and its enums carry no XGUI prefix, unlike their neighbours; the strings are
    // independent of the C++ namespaces.
    types.Add<XLayoutLoaderList, XLayoutLoader>("XLayoutLoaderList");
    types.AddEnum<XLayoutLoaderList::GridConstraint>("XLayoutLoaderList.GridConstraint",
                                                     XLayoutLoaderList::kGridConstraintNames);
    types.AddEnum<XLayoutLoaderList::ListLayout>("XLayoutLoaderList.ListLayout",
                                                 XLayoutLoaderList::kListLayoutNames);
    types.Add<XListHorizontalLayoutGroup, engine::HorizontalLayoutGroup>(
        "XGUI.XListHorizontalLayoutGroup");
    types.Add<XListHorizontalLayoutGroup::LHItemData>("XGUI.XListHorizontalLayoutGroup.LHItemData");
    types.Add<XCircleLayout, Component>("XGUI.XCircleLayout");
}

}  // namespace xgame
