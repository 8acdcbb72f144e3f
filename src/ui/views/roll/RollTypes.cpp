/*
 * Registers the carousel and its item with the type registry, after the view types, since the
 * carousel names XView as its base; nothing is added when BeginModule returns false.
 */
#include "ui/views/roll/RollTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/roll/XScrollRollView.h"
#include "ui/views/roll/XScrollRollViewItem.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterRollTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/views/roll")) return;
    types.Add<XScrollRollView, XView>("XGUI.XScrollRollView");
    types.Add<XScrollRollViewItem, Component>("XGUI.XScrollRollView_Item");
}

}  // namespace xgame
