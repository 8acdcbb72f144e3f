#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace xgame {

/// A time line that moves its marker to where it is pressed or dragged, and shows that place as
/// a fraction, or as a value of its slider.
class TimeLineHelper : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<TimeLineHelper>& type);

    void OnPointerDown(engine::PointerEvent& event) override { MoveTo(event); }
    void OnDrag(engine::PointerEvent& event) override { MoveTo(event); }

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Slider> slider;

private:
    void MoveTo(const engine::PointerEvent& event);
};

}  // namespace xgame
