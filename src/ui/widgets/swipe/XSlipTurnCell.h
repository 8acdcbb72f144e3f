#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame {

/// Keeps its node on a circle about a centre, at the wheel's turn plus an angle of its own.
class XSlipTurnCell : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSlipTurnCell>& type);

    float radius = 0;
    /// Degrees.
    float initAngles = 0;
    engine::Vector3 centerPos;
    /// The wheel, whose own z turn moves the cell.
    engine::Ref<engine::Transform> turn;

private:
    void OnFrame() override;
};

}  // namespace xgame
