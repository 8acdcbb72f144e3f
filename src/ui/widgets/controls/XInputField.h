#pragma once

#include "engine/canvas/controls/input/InputField.h"

namespace xgame::XGUI {

/// The engine's input field, which also reports clicks, and lets go of its listeners when
/// destroyed.
class XInputField : public engine::InputField {
public:
    static void Describe(engine::TypeBuilder<XInputField>& type);

    void OnPointerClick(engine::PointerEvent& event) override;
    void ClearEvent();

    engine::Callback<void()> onPointerClickCallBack;

protected:
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
