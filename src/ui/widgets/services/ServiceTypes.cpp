/*
 * Registers the loading view, signal and video components as script types in one module, once the
 * view types have been asked for.
 */
#include "ui/widgets/services/ServiceTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/services/ViewLoader.h"
#include "ui/widgets/services/XDeviveSignal.h"
#include "ui/widgets/services/XVideoHelper.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterServiceTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // A false answer adds nothing here.
    if (!types.BeginModule("ui/widgets/services")) return;
    types.Add<ViewLoader, Component>("ViewLoader");
    types.Add<XVideoHelper, Component>("XGUI.XVideoHelper");
    types.Add<XDeviveSignal, Component>("XGUI.XDeviveSignal");
}

}  // namespace xgame
