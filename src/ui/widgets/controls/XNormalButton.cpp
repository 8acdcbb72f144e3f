/*
 * Tells a long press from a click. Pressing down starts a timer if a long-click handler is set;
 * release or leaving the button stops it. Once the timer has fired, m_LongCalled makes Press
 * swallow the click that follows.
 */
#include "ui/widgets/controls/XNormalButton.h"

#include "engine/canvas/events/PointerEvent.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XNormalButton::Describe(engine::TypeBuilder<XNormalButton>& type) {
    type.Stored<&XNormalButton::m_LongPressTime>("m_longPressTime")
        .Field<&XNormalButton::m_LongPressTime>("longPressTime")
        .Field<&XNormalButton::m_LongCalled>("longCalled")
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
    m_LongCalled = false;
    // Without a handler no timer runs, so even a long hold ends as a normal click.
    if (onLongClickHandler) {
        // Stops a timer left from an earlier press, so only one is pending.
        CancelCalls();
        CallAfter(m_LongPressTime, {this, &XNormalButton::OnLongClick});
    }
    onPointerDown();
}

void XNormalButton::OnPointerUp(engine::PointerEvent&) {
    // The long-press flag is kept, because the click arrives after the release and must still see
    // it. With a time of 0.5, a hold of 0.3 clicks and one of 0.8 does not.
    CancelCalls();
    onPointerUp();
}

void XNormalButton::OnPointerExit(engine::PointerEvent&) {
    CancelCalls();
    onPointerExit();
}

void XNormalButton::OnLongClick() {
    m_LongCalled = true;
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
    m_LongCalled = false;
    Button::OnDestroy();
    ClearEvent();
}

void XNormalButton::Press() {
    if (!m_LongCalled && IsUsable()) onClick();
}

}  // namespace xgame::XGUI
