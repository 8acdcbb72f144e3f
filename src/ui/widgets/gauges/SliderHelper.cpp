/*
 * Writes a slider's value and maximum into two optional labels, once at the start and again on
 * each value change.
 */
#include "ui/widgets/gauges/SliderHelper.h"

#include "engine/base/Format.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void SliderHelper::Describe(engine::TypeBuilder<SliderHelper>& type) {
    type.StoredField<&SliderHelper::targetText>("targetText")
        .StoredField<&SliderHelper::targetText2>("targetText2");
}

void SliderHelper::OnStart() {
    m_Slider = GetNode().GetComponent<engine::Slider>();
    if (!m_Slider) return;
    m_Slider->onValueChanged.Add(this, [this](float) { Refresh(); });
    // Without this call the labels would keep their old text until the slider first moves.
    Refresh();
}

void SliderHelper::Refresh() {
    if (!m_Slider) return;
    if (targetText) targetText->SetText(engine::Format("{0:0.00}", m_Slider->GetValue()));
    // The maximum is read only here, so a new one shows at the next refresh.
    if (targetText2) targetText2->SetText(engine::Format("{0:0.00}", m_Slider->GetMaxValue()));
}

}  // namespace xgame
