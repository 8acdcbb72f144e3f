/*
 * Recomputes the node's position every frame from the wheel's local z turn, so the cell orbits
 * without its own rotation being touched.
 */
#include "ui/widgets/swipe/XSlipTurnCell.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

void XSlipTurnCell::Describe(engine::TypeBuilder<XSlipTurnCell>& type) {
    type.StoredField<&XSlipTurnCell::radius>("radius")
        .StoredField<&XSlipTurnCell::initAngles>("initAngles")
        .StoredField<&XSlipTurnCell::centerPos>("_CenterPos")
        .StoredField<&XSlipTurnCell::turn>("_Turn");
}

void XSlipTurnCell::OnFrame() {
    // Without a wheel the cell rests at `initAngles`; with 45 there and the wheel at 90, it sits
    // at 135 degrees.
    const float turned = turn ? turn->GetLocalEulerAngles().z : 0;
    // 3.14, not pi: the wheels' layouts were drawn with it.
    const float angle = (initAngles + turned) * 3.14f / 180;
    GetTransform().SetLocalPosition(
        {centerPos.x + radius * std::cos(angle), centerPos.y + radius * std::sin(angle), 0});
}

}  // namespace xgame
