/*
 * Registers the toast classes with the script type registry, together with their base classes.
 */
#include "ui/widgets/toasts/ToastTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/toasts/AlertRenderer.h"
#include "ui/widgets/toasts/XAlert.h"
#include "ui/widgets/toasts/XMagicalAlert.h"
#include "ui/widgets/toasts/XSideAlert.h"

namespace xgame {

using namespace XGUI;

void RegisterToastTypes(engine::TypeRegistry& types) {
    // The view types go first because `XAlert` names `XView` as its base; `XAlert` in turn
    // precedes the two alerts built on it.
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/widgets/toasts")) return;
    types.Add<XAlert, XView>("XGUI.XAlert");
    types.Add<AlertRenderer>("XGUI.XAlert.AlertRenderer");
    types.Add<XMagicalAlert, XAlert>("XGUI.XMagicalAlert");
    types.Add<XSideAlert, XAlert>("XGUI.XSideAlert");
}

}  // namespace xgame
