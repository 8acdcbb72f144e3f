/*
 * Turns the room that the members need into the group's own wish, and turns spans into child
 * rectangles. `MeasureLayout` stores its result per axis in `m_Sizes`, where `GetLayoutSizes`
 * reads it, so a group has to be measured before its sizes are asked for.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    using Self = LayoutGroup;
    type.StoredProperty<&Self::m_Padding, &Self::GetPadding, &Self::SetPadding>("padding")
        .StoredProperty<&Self::m_ChildAlignment, &Self::GetChildAlignment,
                        &Self::SetChildAlignment>("childAlignment");
}

void LayoutGroup::MeasureLayout(int axis) {
    const LayoutSizes inner = MeasureMembers(axis);
    const float padding = m_Padding.Total(axis);
    // The flexible value is a share, not a length, so padding does not add to it.
    m_Sizes[axis] = {inner.min + padding, inner.preferred + padding, inner.flexible};
}

std::vector<Transform*> LayoutGroup::GetMembers() const {
    std::vector<Transform*> members;
    for (int i = 0; i < GetTransform().GetChildCount(); ++i) {
        Transform& child = GetTransform().GetChild(i);
        if (!child.HasRect() || !child.GetNode().IsActiveInHierarchy()) continue;
        const auto* element = child.GetNode().GetComponent<LayoutElement>();
        if (element && element->IsEnabled() && element->GetIgnoreLayout()) continue;
        members.push_back(&child);
    }
    return members;
}

// Negative when the padding is larger than the rectangle.
float LayoutGroup::GetRoom(int axis) const {
    return GetTransform().GetRect().Size()[axis] - m_Padding.Total(axis);
}

float LayoutGroup::GetAlignmentShare(int axis) const {
    return axis == 0 ? GetShareToTheLeft(m_ChildAlignment) : GetShareAbove(m_ChildAlignment);
}

void LayoutGroup::Place(Transform& member, int axis, LayoutSpan span) const {
    RectPlacement placement = member.GetPlacement();
    // With both anchors on one point, `sizeDelta` is the size itself.
    placement.anchorMin = placement.anchorMax = Vector2::Up();
    placement.sizeDelta[axis] = span.size;
    const float start = m_Padding.Before(axis) + span.start;
    // Positions count upwards from the top: a span from 10 with size 30 and no padding has its
    // lower edge at -40, and a pivot of 0.5 puts the position at -25.
    const float lowerEdge = axis == 0 ? start : -start - span.size;
    placement.anchoredPosition[axis] = lowerEdge + span.size * placement.pivot[axis];
    member.SetPlacement(placement);
}

}  // namespace engine
