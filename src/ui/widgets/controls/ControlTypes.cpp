/*
 * Makes the control widgets known to the script side, each under the name scripts use and together
 * with the engine class it builds on. The view types are registered first, on every call.
 */
#include "ui/widgets/controls/ControlTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/controls/DropDownHelper.h"
#include "ui/widgets/controls/XDropDown.h"
#include "ui/widgets/controls/XInputField.h"
#include "ui/widgets/controls/XNormalButton.h"
#include "ui/widgets/controls/XToggle.h"
#include "ui/widgets/controls/XTreeNode.h"
#include "ui/widgets/controls/XVoiceToggle.h"
#include "ui/widgets/controls/XVoiceToggleGroup.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterControlTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // When the module is refused, none of the types below are added.
    if (!types.BeginModule("ui/widgets/controls")) return;
    types.Add<XNormalButton, engine::Button>("XGUI.XNormalButton");
    types.Add<XToggle, engine::Toggle>("XGUI.XToggle");
    types.Add<XDropDown, engine::Dropdown>("XGUI.XDropDown");
    types.Add<XInputField, engine::InputField>("XGUI.XInputField");
    types.Add<XVoiceToggle, Component>("XGUI.XVoiceToggle");
    types.Add<XVoiceToggleGroup, Component>("XGUI.XVoiceToggleGroup");
    types.Add<XTreeNode, Component>("XGUI.XTreeNode");
    // This class lives outside the XGUI namespace, so its script name has no prefix.
    types.Add<DropDownHelper, Component>("DropDownHelper");
}

}  // namespace xgame
