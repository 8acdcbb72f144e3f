/*
 * Tweens the size delta of the component's own rectangle from startValue to endValue, by default
 * as soon as the component is enabled. The delay belongs to the tween itself, so no separate
 * waiting call has to be cancelled.
 */
#include "ui/widgets/tweens/XSizeDataTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XSizeDataTween::Describe(engine::TypeBuilder<XSizeDataTween>& type) {
    type.StoredField<&XSizeDataTween::ease>("m_ease")
        .StoredField<&XSizeDataTween::startValue>("startValue")
        .StoredField<&XSizeDataTween::endValue>("endValue")
        .StoredField<&XSizeDataTween::duration>("duration")
        .StoredField<&XSizeDataTween::playAutomatically>("playAutomatically")
        .StoredField<&XSizeDataTween::delay>("delay")
        .Method<&XSizeDataTween::Play>("Play")
        .Method<&XSizeDataTween::ResetEx>("ResetEx")
        .Method<&XSizeDataTween::Stop>("Stop");
}

void XSizeDataTween::OnEnable() {
    if (playAutomatically) Play();
}

void XSizeDataTween::OnDestroy() {
    engine::Tweens::Kill(&GetTransform());
}

void XSizeDataTween::Play() {
    // Set before the tween is made, so that the rectangle already has its start size during the
    // delay.
    GetTransform().SetSizeDelta(startValue);
    // With the default values only the width changes, from 0 to 740, as both heights are 416.
    engine::TransformTweens::Resize(GetTransform(), endValue, duration)
        ->SetEase(ease)
        ->SetDelay(delay);
}

void XSizeDataTween::ResetEx() {
    GetTransform().SetSizeDelta(startValue);
    engine::Tweens::Kill(&GetTransform());
}

void XSizeDataTween::Stop() {
    GetTransform().SetSizeDelta(endValue);
    engine::Tweens::Kill(&GetTransform());
}

}  // namespace xgame::XGUI
