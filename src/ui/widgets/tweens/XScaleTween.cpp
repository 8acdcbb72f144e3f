/*
 * Scales the component's own transform from startValue to endValue. Play resets first, which calls
 * off a waiting start and kills the running tween, then goes to DoPlay at once or after the delay.
 * Stop, which disabling also runs, jumps to the end scale and kills the tween.
 */
#include "ui/widgets/tweens/XScaleTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XScaleTween::Describe(engine::TypeBuilder<XScaleTween>& type) {
    type.StoredField<&XScaleTween::startValue>("startValue")
        .StoredField<&XScaleTween::endValue>("endValue")
        .StoredField<&XScaleTween::ease>("m_ease")
        .StoredField<&XScaleTween::duration>("duration")
        .StoredField<&XScaleTween::delay>("delay")
        .StoredField<&XScaleTween::loops>("loops")
        .StoredField<&XScaleTween::loopType>("loopType")
        .StoredField<&XScaleTween::playAutomatically>("playAutomatically")
        .Method<&XScaleTween::Play>("Play")
        .Method<&XScaleTween::DoPlay>("DoPlay")
        .Method<&XScaleTween::ResetEx>("ResetEx")
        .Method<&XScaleTween::Stop>("Stop")
        .Method<&XScaleTween::SetPivot>("SetPivot(fx, fy)");
}

void XScaleTween::OnEnable() {
    if (playAutomatically) Play();
}

void XScaleTween::OnDestroy() {
    engine::Tweens::Kill(&GetTransform());
}

void XScaleTween::Play() {
    ResetEx();
    if (delay > 0) {
        CallAfter(delay, {this, &XScaleTween::DoPlay});
    } else {
        DoPlay();
    }
}

void XScaleTween::DoPlay() {
    engine::Transform& rect = GetTransform();
    // Set again here because the scale may have changed during the delay, and because DoPlay can
    // be called directly, without a reset.
    rect.SetLocalScale(startValue);
    engine::TransformTweens::Scale(rect, endValue, duration)
        ->SetEase(ease)
        ->SetLoops(loops, loopType);
}

void XScaleTween::ResetEx() {
    // This covers a start still in its delay; the kill below covers a tween already running.
    CancelCalls();
    GetTransform().SetLocalScale(startValue);
    engine::Tweens::Kill(&GetTransform());
}

void XScaleTween::Stop() {
    GetTransform().SetLocalScale(endValue);
    engine::Tweens::Kill(&GetTransform());
}

void XScaleTween::SetPivot(float fx, float fy) {
    const engine::Vector2 size = GetTransform().GetSizeDelta();
    // A zero share would put the pivot at infinity.
    if (fx == 0 || fy == 0) return;
    // For a size delta of 200 by 100, fx = 400 and fy = 200 give a pivot of (0.5, 0.5).
    GetTransform().SetPivot({size.x / fx, size.y / fy});
}

}  // namespace xgame::XGUI
