#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// A click that counts only when the pointer moved no farther than `distance` since its press.
class XTouchClick : public engine::Component, public engine::PointerClickHandler {
public:
    using PointerAction = engine::Callback<void(engine::PointerEvent& event)>;

    static void Describe(engine::TypeBuilder<XTouchClick>& type);

    void OnPointerClick(engine::PointerEvent& event) override;

    PointerAction onClick;
    /// In screen pixels; -1 for no limit.
    float distance = -1;

protected:
    void OnDestroy() override { onClick.Clear(); }
};

}  // namespace xgame::XGUI
