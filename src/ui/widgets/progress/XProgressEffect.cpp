#include "ui/widgets/progress/XProgressEffect.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XProgressEffect::Describe(engine::TypeBuilder<XProgressEffect>& type) {
    type.StoredField<&XProgressEffect::content>("content")
        .StoredField<&XProgressEffect::effect>("effect")
        .Method<&XProgressEffect::setValue>("setValue(value)");
}

void XProgressEffect::OnWake() {
    XProgress::OnWake();
    if (content) oriSize = content->GetSizeDelta();
}

void XProgressEffect::setValue(float value) {
    XProgress::setValue(value);
    if (maxValue == 0) maxValue = 1;
    const float fraction = _value / maxValue;
    if (!effect) return;
    effect->SetAnchoredPosition({oriSize.x * fraction, effect->GetAnchoredPosition().y});
    effect->GetNode().SetActive(fraction != 0);
}

void XProgressEffect::OnDestroy() {
    XProgress::OnDestroy();
    content = nullptr;
    effect = nullptr;
}

}  // namespace xgame::XGUI
