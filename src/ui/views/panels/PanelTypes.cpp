/*
 * Adds the panel and viewport types, with their nested types and enums, to the type registry under
 * their XGUI names.
 */
#include "ui/views/panels/PanelTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/panels/XViewPanels.h"
#include "ui/views/panels/XViewport.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterPanelTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // The view types are registered before this check; when BeginModule returns false, nothing
    // below is added.
    if (!types.BeginModule("ui/views/panels")) return;
    types.Add<XViewPanels, Component>("XGUI.XViewPanels");
    types.Add<XViewPanels::PanelInfo>("XGUI.XViewPanels.PanelInfo");
    types.Add<XViewport, Component>("XGUI.XViewport");
    types.Add<XViewport::ViewportInfo>("XGUI.XViewport.ViewportInfo");
    types.AddEnum<XViewport::LoadType>("XGUI.XViewport.LoadType", XViewport::kLoadTypeNames);
    types.AddEnum<XViewport::ActiveType>("XGUI.XViewport.ActiveType", XViewport::kActiveTypeNames);
}

}  // namespace xgame
