#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/Handlers.h"

namespace xgame {

/// A button that can also be dragged about, as the download overlay's handle: the release that ends
/// a drag is not a click.
class XProfilerDragButton : public engine::Button,
                            public engine::DragHandler,
                            public engine::EndDragHandler {
public:
    static void Describe(engine::TypeBuilder<XProfilerDragButton>& type);

    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    bool isDrag = false;
    engine::Callback<void(engine::PointerEvent& event)> onDrag;

protected:
    void OnDestroy() override;
};

}  // namespace xgame
