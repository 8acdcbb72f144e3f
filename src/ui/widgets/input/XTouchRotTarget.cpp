/*
 * Turns sideways pointer movement into additive rotation tweens on `target`, one for each drag
 * event. The tweens are kept in a list, so that those still running can be killed along with the
 * component.
 */
#include "ui/widgets/input/XTouchRotTarget.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XTouchRotTarget::Describe(engine::TypeBuilder<XTouchRotTarget>& type) {
    type.StoredField<&XTouchRotTarget::target>("target")
        .StoredField<&XTouchRotTarget::speed>("speed")
        .StoredField<&XTouchRotTarget::time>("time")
        .StoredField<&XTouchRotTarget::ease>("ease")
        .Method<&XTouchRotTarget::OnDrag>("OnDrag(event)");
}

void XTouchRotTarget::OnDrag(engine::PointerEvent& event) {
    if (!target) return;
    // Dragging right gives a negative angle: at speed 3, a delta of 10 pixels turns by -30
    // degrees.
    const engine::Vector3 turn(0, -(event.delta.x * speed), 0);
    // Ended turns are dropped at the next drag step, which keeps the list from growing throughout
    // a long drag.
    std::erase_if(m_Turns, [](const engine::TweenPtr& tween) { return !tween->IsActive(); });
    m_Turns.push_back(
        engine::TransformTweens::LocalRotate(*target, turn, time, engine::RotateMode::Additive)
            ->SetEase(ease));
}

void XTouchRotTarget::OnDestroy() {
    // The target outlives this component, but its turns end here.
    for (const engine::TweenPtr& tween : m_Turns) tween->Kill();
    m_Turns.clear();
}

}  // namespace xgame::XGUI
