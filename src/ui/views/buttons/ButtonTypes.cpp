/*
 * Registers the button types under the names scripts use, together with their base types. The view
 * types are registered first, on every call. `BeginModule` then decides whether the rest runs, and
 * when it returns false no button type is added.
 */
#include "ui/views/buttons/ButtonTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/buttons/XButtonGroup.h"
#include "ui/views/buttons/XButtonMusic.h"
#include "ui/views/buttons/XButtonRandomMusic.h"
#include "ui/views/buttons/XButtonScaleTween.h"
#include "ui/views/buttons/XButtonTime.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterButtonTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/views/buttons")) return;
    types.Add<XButton, engine::Button>("XGUI.XButton");
    types.AddEnum<XButton::ToggleTransition>("XGUI.XButton.ToggleTransition",
                                             XButton::kToggleTransitionNames);
    types.Add<XButtonGroup, Component>("XGUI.XButtonGroup");
    // Names `XButton` as its base, so it follows that type's own entry.
    types.Add<XButtonTime, XButton>("XGUI.XButtonTime");
    types.Add<XButtonMusic, Component>("XGUI.XButtonMusic");
    types.Add<XButtonRandomMusic, Component>("XGUI.XButtonRandomMusic");
    types.Add<XButtonScaleTween, Component>("XGUI.XButtonScaleTween");
}

}  // namespace xgame
