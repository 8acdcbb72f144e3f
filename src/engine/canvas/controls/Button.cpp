/*
 * Calls onClick for a left click or a submit while the button is usable; a submit also shows the
 * pressed look, which a routine takes back after one fade.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field<&Button::onClick>("onClick")
        .Method<&Button::OnPointerClick>("OnPointerClick(event)")
        .Method<&Button::OnSubmit>("OnSubmit(event)");
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.IsLeft() && IsUsable()) onClick();
}

void Button::OnSubmit(PointerEvent&) {
    if (IsUsable()) onClick();
    FlashPressed();
}

void Button::FlashPressed() {
    // Asked again because onClick may have just made the button unusable.
    if (!IsUsable()) return;
    ShowState(State::Pressed, false);
    StartRoutine(RestoreLook());
}

Routine Button::RestoreLook() {
    const double end = Time::UnscaledNow() + GetColors().fadeDuration;
    while (Time::UnscaledNow() < end) co_await NextFrame();
    // The state is read afresh, since it may have changed during the wait.
    if (IsActiveAndEnabled()) ShowState(GetState(), false);
}

}  // namespace engine
