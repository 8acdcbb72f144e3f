/*
 * Pressing and dragging both lead to MoveTo, which converts the pointer's place to the line's own
 * coordinates, moves the marker there and writes the matching number.
 */
#include "ui/widgets/gauges/TimeLineHelper.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

void TimeLineHelper::Describe(engine::TypeBuilder<TimeLineHelper>& type) {
    type.StoredField<&TimeLineHelper::target>("target")
        .StoredField<&TimeLineHelper::text>("text")
        .StoredField<&TimeLineHelper::slider>("slider");
}

void TimeLineHelper::MoveTo(const engine::PointerEvent& event) {
    engine::Transform& line = GetTransform();
    const std::optional<engine::Vector2> local =
        engine::ScreenSpace::ToLocalPoint(line, event.position, event.GetPressCamera());
    const float width = line.GetRect().width;
    // A pointer beyond either end is ignored, so the marker stays where it was. The width test
    // also keeps the division below from meeting zero.
    if (!local || local->x < 0 || local->x > width || !(width > 0)) return;
    const float x = std::clamp(local->x, 0.0f, width);
    const float fraction = x / width;
    if (target) target->SetAnchoredPosition({x, target->GetAnchoredPosition().y});
    if (!text) return;
    // With a width of 200, x = 50 is 0.25; a slider from 10 to 30 turns that into 15.00. The
    // slider itself is only read, not moved.
    const float shown =
        slider ? slider->GetMinValue() + (slider->GetMaxValue() - slider->GetMinValue()) * fraction
               : fraction;
    text->SetText(engine::Format("{0:0.00}", shown));
}

}  // namespace xgame
