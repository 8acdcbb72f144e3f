/*
 * Gives scripts a `Value2` property whose writes skip the listeners, and drops those listeners on
 * destruction.
 */
#include "ui/views/XSlider.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XSlider::Describe(engine::TypeBuilder<XSlider>& type) {
    type.Property<&XSlider::GetValue, &XSlider::SetValueWithoutNotify>("Value2");
}

void XSlider::OnDestroy() {
    Slider::OnDestroy();
    onValueChanged.Clear();
}

}  // namespace xgame::XGUI
