#include "ui/widgets/floating/FloatingTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/floating/XCstomAlert.h"
#include "ui/widgets/floating/XFightPromote.h"
#include "ui/widgets/floating/XFloatTexts.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterFloatingTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/widgets/floating")) return;
    types.Add<XCstomAlert, Component>("XGUI.XCstomAlert");
    types.Add<XCstomAlert::CellClass>("XGUI.XCstomAlert.CellClass");
    types.Add<XFloatTexts, Component>("XGUI.XFloatTexts");
    types.Add<XFloatTexts::FloatData>("XGUI.XFloatTexts.FloatData");
    types.AddEnum<XFloatTexts::FloatDir>("XGUI.XFloatTexts.FloatDir", XFloatTexts::kFloatDirNames);
    types.Add<XFightPromote, Component>("XGUI.XFightPromote");
}

}  // namespace xgame
