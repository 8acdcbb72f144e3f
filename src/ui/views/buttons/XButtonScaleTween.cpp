/*
 * A press tweens the target to a share of its waking scale, and the pointer's release or exit
 * tweens it back. The held flag pairs each return with a press, and the callbacks tell listeners
 * about both.
 */
#include "ui/views/buttons/XButtonScaleTween.h"

#include "engine/canvas/controls/Selectable.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XButtonScaleTween::Describe(engine::TypeBuilder<XButtonScaleTween>& type) {
    type.StoredField<&XButtonScaleTween::endValue>("EndValue")
        .StoredField<&XButtonScaleTween::duration>("Duration")
        .StoredField<&XButtonScaleTween::isEnable>("isEnable")
        .StoredField<&XButtonScaleTween::handleTarget>("handleTarget")
        .Field<&XButtonScaleTween::onPointerDown>("onPointerDown")
        .Field<&XButtonScaleTween::onPointerUp>("onPointerUp")
        .Field<&XButtonScaleTween::onPointerExit>("onPointerExit")
        .Method<&XButtonScaleTween::OnPointerDown>("OnPointerDown(event)")
        .Method<&XButtonScaleTween::OnPointerUp>("OnPointerUp(event)")
        .Method<&XButtonScaleTween::OnPointerExit>("OnPointerExit(event)");
}

void XButtonScaleTween::OnPointerDown(engine::PointerEvent&) {
    if (!Responds()) return;
    m_IsDown = true;
    ScaleTo(endValue);
    onPointerDown();
}

void XButtonScaleTween::OnWake() {
    if (!handleTarget) handleTarget = &GetTransform();
    // Later scales are worked out from this one and not from the current one, so quick presses do
    // not add up. Waking at 2 with endValue 0.9 gives 1.8 while held and 2 again afterwards.
    m_OriginalScale = handleTarget->GetLocalScale();
}

void XButtonScaleTween::OnDestroy() {
    if (handleTarget) engine::Tweens::Kill(handleTarget);
    onPointerDown.Clear();
    onPointerUp.Clear();
    onPointerExit.Clear();
}

bool XButtonScaleTween::Responds() const {
    const auto* control = GetNode().GetComponent<engine::Selectable>();
    return isEnable && control && control->IsEnabled();
}

void XButtonScaleTween::Release(const engine::Callback<void()>& notice) {
    // An exit and a release can both follow one press. The first clears the flag, so the second
    // neither tweens nor gives its notice.
    if (!m_IsDown) return;
    m_IsDown = false;
    // A button that its own click has switched off still comes back to its size.
    ScaleTo(1);
    if (Responds()) notice();
}

void XButtonScaleTween::ScaleTo(float share) {
    if (!handleTarget) return;
    // The running tween goes first, or a quick release would leave two tweens driving the same
    // scale.
    engine::Tweens::Kill(handleTarget);
    engine::TransformTweens::Scale(*handleTarget, m_OriginalScale * share, duration);
}

}  // namespace xgame::XGUI
