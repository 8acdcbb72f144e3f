/*
 * Registers the start-up components with the script type registry, after the view types.
 */
#include "ui/startup/StartupTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "ui/startup/SystemTipGUI.h"
#include "ui/views/ViewTypes.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterStartupTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // A refused module adds nothing below, but RegisterViewTypes has already run by then, so it is
    // called every time and has to cope with repeats itself.
    if (!types.BeginModule("ui/startup")) return;
    types.Add<DefaultLoaderGUI, Component>("DefaultLoaderGUI");
    types.Add<DefaultAlertGUI, Component>("DefaultAlertGUI");
    types.AddFlags<DefaultAlertGUI::ButtonOpt>("DefaultAlertGUI.ButtonOpt",
                                               DefaultAlertGUI::kButtonOptNames);
    types.Add<SystemTipGUI, Component>("SystemTipGUI");
    types.Add<CameraNotFog, Component>("CameraNotFog");
}

}  // namespace xgame
