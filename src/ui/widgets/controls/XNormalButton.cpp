#include "ui/widgets/controls/XNormalButton.h"

#include "engine/canvas/events/PointerEvent.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XNormalButton::Describe(engine::TypeBuilder<XNormalButton>& type) {
    type.Stored<&XNormalButton::m_longPressTime>("m_longPressTime")
        .Field<&XNormalButton::m_longPressTime>("longPressTime")
        .Field<&XNormalButton::m_longCalled>("longCalled")
        .Field<&XNormalButton::onLongClickHandler>("onLongClickHandler")
        .Field<&XNormalButton::onPointerDown>("onPointerDown")
        .Field<&XNormalButton::onPointerUp>("onPointerUp")
        .Field<&XNormalButton::onPointerExit>("onPointerExit")
        .Method<&XNormalButton::OnPointerDown>("OnPointerDown(event)")
        .Method<&XNormalButton::OnPointerUp>("OnPointerUp(event)")
        .Method<&XNormalButton::OnPointerExit>("OnPointerExit(event)")
        .Method<&XNormalButton::OnPointerClick>("OnPointerClick(event)")
        .Method<&XNormalButton::OnSubmit>("OnSubmit(event)")
        .Method<&XNormalButton::OnLongClick>("OnLongClick")
        .Method<&XNormalButton::ClearEvent>("ClearEvent");
}

void XNormalButton::OnPointerDown(engine::PointerEvent&) {
    m_longCalled = false;
    if (onLongClickHandler) {
        CancelCalls();
        CallAfter(m_longPressTime, {this, &XNormalButton::OnLongClick});
    }
    onPointerDown();
}

void XNormalButton::OnPointerUp(engine::PointerEvent&) {
    CancelCalls();
    onPointerUp();
}

void XNormalButton::OnPointerExit(engine::PointerEvent&) {
    CancelCalls();
    onPointerExit();
}

void XNormalButton::OnLongClick() {
    m_longCalled = true;
    onLongClickHandler();
}

void XNormalButton::OnPointerClick(engine::PointerEvent& event) {
    if (event.IsLeft()) Press();
}

void XNormalButton::OnSubmit(engine::PointerEvent&) {
    Press();
    FlashPressed();
}

void XNormalButton::ClearEvent() {
    onLongClickHandler.Clear();
    onPointerDown.Clear();
    onPointerUp.Clear();
    onPointerExit.Clear();
    onClick.Clear();
}

void XNormalButton::OnDestroy() {
    m_longCalled = false;
    Button::OnDestroy();
    ClearEvent();
}

void XNormalButton::Press() {
    if (!m_longCalled && IsUsable()) onClick();
}

}  // namespace xgame::XGUI
