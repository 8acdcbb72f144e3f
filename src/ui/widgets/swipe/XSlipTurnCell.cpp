#include "ui/widgets/swipe/XSlipTurnCell.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

void XSlipTurnCell::Describe(engine::TypeBuilder<XSlipTurnCell>& type) {
    type.StoredField<&XSlipTurnCell::radius>("radius")
        .StoredField<&XSlipTurnCell::initAngles>("initAngles")
        .StoredField<&XSlipTurnCell::_CenterPos>("_CenterPos")
        .StoredField<&XSlipTurnCell::_Turn>("_Turn");
}

void XSlipTurnCell::OnFrame() {
    const float turn = _Turn ? _Turn->GetLocalEulerAngles().z : 0;
    // 3.14, not pi: the wheels' layouts were drawn with it.
    const float angle = (initAngles + turn) * 3.14f / 180;
    GetTransform().SetLocalPosition(
        {_CenterPos.x + radius * std::cos(angle), _CenterPos.y + radius * std::sin(angle), 0});
}

}  // namespace xgame
