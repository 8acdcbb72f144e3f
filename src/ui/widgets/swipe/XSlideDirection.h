#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

/// Tells scripts whether a swipe went right or left.
class XSlideDirection : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::EndDragHandler {
public:
    static void Describe(engine::TypeBuilder<XSlideDirection>& type);

    void OnBeginDrag(engine::PointerEvent& event) override;
    /// True for a leftward swipe. Both tests add `move_offset`, so a rightward swipe shorter than
    /// that counts as leftward, which scripts rely on.
    void OnEndDrag(engine::PointerEvent& event) override;

    engine::Callback<void()> onBeginDragHandler;
    engine::Callback<void()> onEndDragHandler;
    engine::Callback<void(bool isLeft)> onDragDirectionHandler;
    float moveOffset = 5;

protected:
    void OnDestroy() override;

private:
    float m_Input = 0;
};

}  // namespace xgame
