/*
 * Plays one of three effects on a rectangle, which waking sets to the component's own transform.
 * Play waits out the delay in a routine if there is one. DoPlay then kills the tween under way,
 * has StartEffect put the rectangle at its start and build the new tween, and adds loops, easing
 * and callback. The tweens are killed by their target, the rectangle, so no handle to them is
 * kept.
 */
#include "ui/widgets/tweens/XEffectTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/widgets/tweens/TweenEasing.h"

namespace xgame::XGUI {

using engine::TransformTweens;

void XEffectTween::Describe(engine::TypeBuilder<XEffectTween>& type) {
    type.StoredField<&XEffectTween::effectType>("effectType")
        .StoredField<&XEffectTween::easeType>("easeType")
        .Stored<&XEffectTween::m_AnimCurve>("animCurve")
        .StoredField<&XEffectTween::ease>("ease")
        .Field<&XEffectTween::effectRect>("effectRect")
        .StoredField<&XEffectTween::duration>("duration")
        .StoredField<&XEffectTween::delay>("delay")
        .StoredField<&XEffectTween::loops>("loops")
        .StoredField<&XEffectTween::loopType>("loopType")
        .StoredField<&XEffectTween::startVect>("startVect")
        .StoredField<&XEffectTween::endVect>("endVect")
        .StoredField<&XEffectTween::playAutomatically>("playAutomatically")
        .Method<&XEffectTween::Play>("Play(callback)", engine::Callback<void()>())
        .Method<&XEffectTween::Stop>("Stop");
}

void XEffectTween::OnWake() {
    effectRect = &GetTransform();
}

void XEffectTween::OnEnable() {
    if (playAutomatically) Play(nullptr);
}

void XEffectTween::OnDestroy() {
    if (effectRect) engine::Tweens::Kill(effectRect);
}

void XEffectTween::Play(const engine::Callback<void()>& callback) {
    if (!effectRect) return;
    if (delay > 0) {
        StartRoutine(PlayLater(delay, callback));
    } else {
        DoPlay(callback);
    }
}

void XEffectTween::Stop() {
    if (!effectRect) return;
    // Only a rock or a slide has its resting place in endVect. A shake keeps its strength there,
    // which would be wrong as a position.
    if (effectType == EffectType::Rock) effectRect->SetLocalEulerAngles(endVect);
    if (effectType == EffectType::Translate) effectRect->SetAnchoredPosition(endVect.XY());
    engine::Tweens::Kill(effectRect);
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
engine::Routine XEffectTween::PlayLater(float seconds, engine::Callback<void()> callback) {
    co_await engine::Seconds(seconds);
    DoPlay(callback);
}

void XEffectTween::DoPlay(const engine::Callback<void()>& callback) {
    // The rectangle may have gone during the delay, so Play's check is repeated.
    if (!effectRect) return;
    engine::Tweens::Kill(effectRect);
    const engine::TweenPtr tween = StartEffect(*effectRect);
    if (!tween) return;
    tween->SetLoops(loops, loopType);
    EaseTween(tween, easeType == EaseType::AnimCurve, m_AnimCurve, ease);
    // An empty callback is not hooked up, since the wrapper calls it without a check.
    if (callback) tween->OnComplete(engine::Callback<void()>(this, [callback] { callback(); }));
}

engine::TweenPtr XEffectTween::StartEffect(engine::Transform& rect) {
    switch (effectType) {
        case EffectType::Rock:
            rect.SetLocalEulerAngles(startVect);
            return TransformTweens::LocalRotate(rect, endVect, duration);
        case EffectType::Translate:
            rect.SetAnchoredPosition(startVect.XY());
            return TransformTweens::AnchoredMove(rect, endVect.XY(), duration);
        case EffectType::Shake:
            rect.SetAnchoredPosition(startVect.XY());
            // An endVect of (10, 4, 0) gives a strength of 10 along x and 4 along y.
            return TransformTweens::ShakeAnchored(rect, duration, {.strength = endVect.XY()});
    }
    return nullptr;
}

}  // namespace xgame::XGUI
