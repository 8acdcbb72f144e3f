#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/views/XIEvent.h"

namespace xgame::XGUI {

/// A plain button that also reports a long press, after which the release is not a click.
class XNormalButton : public engine::Button, public XIEvent {
public:
    static void Describe(engine::TypeBuilder<XNormalButton>& type);

    // These replace the button's own: a press shows no pressed look and takes no selection.
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnSubmit(engine::PointerEvent& event) override;
    void OnLongClick();
    void ClearEvent() override;

    engine::Callback<void()> onLongClickHandler;
    engine::Callback<void()> onPointerDown;
    engine::Callback<void()> onPointerUp;
    engine::Callback<void()> onPointerExit;

protected:
    void OnDestroy() override;

private:
    void Press();

    float m_LongPressTime = 0.5f;
    /// Whether the long press has fired since the pointer went down.
    bool m_LongCalled = false;
};

}  // namespace xgame::XGUI
