/*
 * Adds a click callback to the engine's input field and releases the listeners on destruction.
 */
#include "ui/widgets/controls/XInputField.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XInputField::Describe(engine::TypeBuilder<XInputField>& type) {
    type.Field<&XInputField::onPointerClickCallBack>("OnPointerClickCallBack")
        .Method<&XInputField::OnPointerClick>("OnPointerClick(event)")
        .Method<&XInputField::ClearEvent>("ClearEvent");
}

void XInputField::OnPointerClick(engine::PointerEvent& event) {
    InputField::OnPointerClick(event);
    onPointerClickCallBack();
}

void XInputField::ClearEvent() {
    onValueChanged.Clear();
    onEndEdit.Clear();
    onPointerClickCallBack.Clear();
}

void XInputField::OnDestroy() {
    // These two go first, so the base class cannot reach them while it shuts down; the value and
    // end-edit listeners stay until it has finished.
    onPointerClickCallBack.Clear();
    onValidateInput.Clear();
    InputField::OnDestroy();
    ClearEvent();
}

}  // namespace xgame::XGUI
