/*
 * Registers the progress bar classes and their enums under the names that scripts use. The order
 * matters where one type builds on another: the view types come first, then each class after its
 * base.
 */
#include "ui/widgets/progress/ProgressBarTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/progress/XProgress.h"
#include "ui/widgets/progress/XProgressEffect.h"
#include "ui/widgets/progress/XProgressImage.h"
#include "ui/widgets/progress/XProgressSize.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterProgressBarTypes(engine::TypeRegistry& types) {
    // Needed before `XProgressImage` is added below, as that names `XImage` as its base.
    RegisterViewTypes(types);
    // When the registry answers false, nothing of this module is added.
    if (!types.BeginModule("ui/widgets/progress")) return;
    types.AddEnum<Direction>("XGUI.Direction", kDirectionNames);
    types.AddEnum<ProgressLabStyle>("XGUI.ProgressLabStyle", kProgressLabStyleNames);
    types.Add<XProgress, Component>("XGUI.XProgress");
    types.Add<XProgressEffect, XProgress>("XGUI.XProgressEffect");
    types.Add<XProgressImage, XImage>("XGUI.XProgressImage");
    types.Add<XProgressSize, Component>("XGUI.XProgressSize");
    types.AddEnum<XProgressSize::PlayType>("XGUI.XProgressSize.PlayType",
                                           XProgressSize::kPlayTypeNames);
    // A separate type from `XGUI.Direction` above, so the class name is part of the script name.
    types.AddEnum<XProgressSize::Direction>("XGUI.XProgressSize.Direction",
                                            XProgressSize::kDirectionNames);
    types.AddEnum<XProgressSize::LabeStyle>("XGUI.XProgressSize.LabeStyle",
                                            XProgressSize::kLabeStyleNames);
}

}  // namespace xgame
