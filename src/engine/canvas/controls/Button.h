#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace engine {

/// A control that reports clicks.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    Callback<void()> onClick;

protected:
    /// Looks pressed for the length of a fade, as after a submit.
    void FlashPressed();

private:
    Routine RestoreLook();
};

}  // namespace engine
