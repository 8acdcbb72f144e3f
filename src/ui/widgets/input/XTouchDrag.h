#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Reports each step of a drag, and at its end whether it went up or down.
class XTouchDrag : public engine::Component,
                   public engine::DragHandler,
                   public engine::BeginDragHandler,
                   public engine::EndDragHandler {
public:
    /// Scripts know these numbers; the sideways two are never reported.
    enum class DragDir { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    static constexpr engine::Enumerator<DragDir> kDragDirNames[] = {{"None", DragDir::None},
                                                                    {"Up", DragDir::Up},
                                                                    {"Down", DragDir::Down},
                                                                    {"Left", DragDir::Left},
                                                                    {"Right", DragDir::Right}};

    static void Describe(engine::TypeBuilder<XTouchDrag>& type);

    void OnDrag(engine::PointerEvent& event) override { onDrag(event); }
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    engine::Callback<void(engine::PointerEvent& event)> onDrag;
    engine::Callback<void(int direction)> onEndDrag;

protected:
    void OnDestroy() override;

private:
    engine::Vector3 m_StartTouchPos;
    DragDir m_DragDir = DragDir::None;
};

}  // namespace xgame::XGUI
