/*
 * Registers the input components and their enums under the names that scripts know them by. The
 * view types go first, then the module guard decides whether this module's own types are still to
 * be added. The names are plain strings, apart from the C++ names, so renaming a class does not
 * rename its script type.
 */
#include "ui/widgets/input/InputTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/input/XClickComponent.h"
#include "ui/widgets/input/XDoubleClick.h"
#include "ui/widgets/input/XGuideMask.h"
#include "ui/widgets/input/XGuidePass.h"
#include "ui/widgets/input/XJoystick.h"
#include "ui/widgets/input/XPassEvent.h"
#include "ui/widgets/input/XPreventClick.h"
#include "ui/widgets/input/XTouchClick.h"
#include "ui/widgets/input/XTouchDrag.h"
#include "ui/widgets/input/XTouchRotTarget.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterInputTypes(engine::TypeRegistry& types) {
    // Runs ahead of the guard, so it is called even when this module is then skipped.
    RegisterViewTypes(types);
    // A false result leaves before any Add, which keeps the types below from being added again.
    if (!types.BeginModule("ui/widgets/input")) return;
    types.Add<XPassEvent, Component>("XPassEvent");
    types.Add<XPreventClick, Component>("XPreventClick");
    types.Add<XGuidePass, Component>("XGuidePass");
    types.Add<XGuideMask, Component>("XGuideMask");
    types.Add<XClickComponent, Component>("XGUI.XClickComponent");
    types.Add<XDoubleClick, Component>("XGUI.XDoubleClick");
    types.Add<XJoystick, Component>("XGUI.XJoystick");
    types.AddEnum<XJoystick::AxisOption>("XGUI.XJoystick.AxisOption", XJoystick::kAxisOptionNames);
    types.Add<XTouchClick, Component>("XGUI.XTouchClick");
    types.Add<XTouchDrag, Component>("XGUI.XTouchDrag");
    types.AddEnum<XTouchDrag::DragDir>("XGUI.XTouchDrag.DragDir", XTouchDrag::kDragDirNames);
    types.Add<XTouchRotTarget, Component>("XGUI.XTouchRotTarget");
}

}  // namespace xgame
