/*
 * Adds the gauge classes to a type registry under the names given here, after the view types. A
 * component is added together with its base.
 */
#include "ui/widgets/gauges/GaugeTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/gauges/RectTransformArrays.h"
#include "ui/widgets/gauges/SectorProgressBar.h"
#include "ui/widgets/gauges/SliderHelper.h"
#include "ui/widgets/gauges/TimeLineHelper.h"
#include "ui/widgets/gauges/XCircleEffect.h"
#include "ui/widgets/gauges/XCircleFillAmount.h"
#include "ui/widgets/gauges/XStarsGroup.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterGaugeTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // When BeginModule returns false, nothing below is added, though the view types have been
    // asked for already.
    if (!types.BeginModule("ui/widgets/gauges")) return;
    types.Add<SectorProgressBar, Component>("SectorProgressBar");
    types.Add<XCircleEffect, Component>("XGUI.XCircleEffect");
    types.Add<XCircleFillAmount, Component>("XGUI.XCircleFillAmount");
    types.Add<SliderHelper, Component>("SliderHelper");
    types.Add<TimeLineHelper, Component>("TimeLineHelper");
    // A plain struct, so it is added without a base; XStarsGroup stores a list of these.
    types.Add<RectTransformArrays>("XGUI.RectTransformArrays");
    types.Add<XStarsGroup, Component>("XGUI.XStarsGroup");
}

}  // namespace xgame
