/*
 * Turns pointer positions along a track into a number in a range and lays out the handle and the
 * fill to match. A press or drag becomes a fraction of the track, SetNormalizedValue maps it onto
 * the range, and Set clamps, rounds, stores, shows and then reports it. Changes to the range,
 * direction or parts also pass through Set, so value and visuals stay in step.
 */
#include "engine/canvas/controls/Slider.h"

#include <cmath>

#include "engine/canvas/graphics/Image.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.StoredProperty<&Slider::m_Value, &Slider::GetValue, &Slider::SetValue>("value")
        .StoredProperty<&Slider::m_MinValue, &Slider::GetMinValue, &Slider::SetMinValue>("minValue")
        .StoredProperty<&Slider::m_MaxValue, &Slider::GetMaxValue, &Slider::SetMaxValue>("maxValue")
        .StoredProperty<&Slider::m_Direction, &Slider::GetDirection, &Slider::SetDirection>(
            "direction")
        .StoredProperty<&Slider::m_FillRect, &Slider::GetFillRect, &Slider::SetFillRect>("fillRect")
        .StoredProperty<&Slider::m_HandleRect, &Slider::GetHandleRect, &Slider::SetHandleRect>(
            "handleRect")
        .StoredProperty<&Slider::m_WholeNumbers, &Slider::HasWholeNumbers,
                        &Slider::SetWholeNumbers>("wholeNumbers")
        .Property<&Slider::GetNormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Field<&Slider::onValueChanged>("onValueChanged")
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify(value)")
        .Method<&Slider::OnPrepareDrag>("OnPrepareDrag(event)")
        .Method<&Slider::OnDrag>("OnDrag(event)");
}

void Slider::OnPointerDown(PointerEvent& event) {
    if (!event.IsLeft() || !IsUsable()) return;
    // The base class comes after the check, so a press on an unusable slider does not set the
    // pressed flag.
    Selectable::OnPointerDown(event);
    const auto grab = m_HandleRect ? event.GetLocalPoint(*m_HandleRect) : std::nullopt;
    const bool isOnHandle = grab && m_HandleRect->GetRect().Contains(*grab);
    // A press on the handle remembers where it was grabbed, so the value does not jump. A press
    // elsewhere leaves no offset and moves the value there at once.
    m_GrabOffset = isOnHandle ? *grab : Vector2();
    if (!isOnHandle) Slider::OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!event.IsLeft() || !IsUsable()) return;
    const Rect track = GetTrack().GetRect();
    const auto point = event.GetLocalPoint(GetTrack());
    const int axis = GetAxis();
    if (!point || !(track.Size()[axis] > 0)) return;
    // With a track from -100 to 100, a point at 60 and a grab offset of 10, this gives (60 - 10 +
    // 100) / 200 = 0.75, or 0.25 when reversed. Beyond the ends it leaves 0 to 1, and Set clamps
    // the resulting value.
    const float fraction = (*point - m_GrabOffset - track.Min())[axis] / track.Size()[axis];
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value, m_MinValue, m_MaxValue);
    if (std::isnan(value)) return;
    if (m_WholeNumbers) value = Round(value);
    const bool isChange = std::exchange(m_Value, value) != value;
    // Runs even if the value is unchanged, because Configure may have altered the range, the
    // direction or a part.
    ShowValue();
    if (isChange && notify) onValueChanged(value);
}

// Brings the value into the range and lays out the parts without calling onValueChanged.
void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
}

bool Slider::IsReversed() const {
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

// The parent is the track because Span places a part by anchors, which are fractions of its
// parent. The handle takes precedence over the fill.
Transform& Slider::GetTrack() const {
    const Ref<Transform>& part = m_HandleRect ? m_HandleRect : m_FillRect;
    return part && part->GetParent() ? *part->GetParent() : GetTransform();
}

void Slider::ShowValue() {
    const float fraction = GetNormalizedValue();
    // Equal ends bring both anchors of the handle to one point on the axis.
    if (m_HandleRect) Span(*m_HandleRect, fraction, fraction);
    if (!m_FillRect) return;
    Image* image = m_FillRect->GetNode().GetComponent<Image>();
    const bool isFilled = image && image->GetImageType() == ImageType::Filled;
    if (isFilled) image->SetFillAmount(fraction);
    Span(*m_FillRect, 0, isFilled ? 1 : fraction);
}

// Stretches the part across its parent on the other axis. Reversing swaps the ends as well, so 0
// to 0.25 becomes 0.75 to 1 and the minimum stays below the maximum.
void Slider::Span(Transform& part, float from, float to) const {
    RectPlacement placement = part.GetPlacement();
    placement.anchorMin = Vector2::Zero();
    placement.anchorMax = Vector2::One();
    placement.anchorMin[GetAxis()] = IsReversed() ? 1 - to : from;
    placement.anchorMax[GetAxis()] = IsReversed() ? 1 - from : to;
    part.SetPlacement(placement);
}

}  // namespace engine
