/*
 * Extends the plain bar with a marker placed at the filled share of the width of `content`, which
 * is read once at wake. Tweened runs in the base class set their values through the virtual
 * `SetValue`, so the marker follows them too.
 */
#include "ui/widgets/progress/XProgressEffect.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XProgressEffect::Describe(engine::TypeBuilder<XProgressEffect>& type) {
    type.StoredField<&XProgressEffect::content>("content")
        .StoredField<&XProgressEffect::effect>("effect")
        .Method<&XProgressEffect::SetValue>("setValue(value)");
}

void XProgressEffect::OnWake() {
    XProgress::OnWake();
    if (content) m_OriSize = content->GetSizeDelta();
}

void XProgressEffect::SetValue(float value) {
    XProgress::SetValue(value);
    if (maxValue == 0) maxValue = 1;
    const float fraction = currentValue / maxValue;
    if (!effect) return;
    // With a width of 200, a value of 30 out of 120 puts the marker at x 50; its height is left
    // alone.
    effect->SetAnchoredPosition({m_OriSize.x * fraction, effect->GetAnchoredPosition().y});
    effect->GetNode().SetActive(fraction != 0);
}

void XProgressEffect::OnDestroy() {
    XProgress::OnDestroy();
    content = nullptr;
    effect = nullptr;
}

}  // namespace xgame::XGUI
