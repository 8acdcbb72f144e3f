/*
 * Registers the swipe components as script types in one module, each with Component as its base,
 * once the view types have been asked for.
 */
#include "ui/widgets/swipe/SwipeTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/swipe/XScroRectAid.h"
#include "ui/widgets/swipe/XSlideDirection.h"
#include "ui/widgets/swipe/XSlideRotate.h"
#include "ui/widgets/swipe/XSlipTurn.h"
#include "ui/widgets/swipe/XSlipTurnCell.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterSwipeTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // When this answers false, no swipe type is added, though the view types above were still
    // requested.
    if (!types.BeginModule("ui/widgets/swipe")) return;
    types.Add<XScroRectAid, Component>("XScroRectAid");
    types.Add<XSlideDirection, Component>("XSlideDirection");
    types.Add<XSlideRotate, Component>("XSlideRotate");
    types.Add<XSlipTurn, Component>("XSlipTurn");
    types.Add<XSlipTurnCell, Component>("XSlipTurnCell");
}

}  // namespace xgame
