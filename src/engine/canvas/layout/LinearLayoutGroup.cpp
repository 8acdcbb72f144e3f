/*
 * Lines members up along `m_LineAxis` and fits each to the room on the other axis. Measuring and
 * applying both start from `GetWishes`, so the room that the group asks for follows the same
 * settings as the placing. `LayoutLine` does the arithmetic and `Place` writes the result to the
 * member.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/canvas/layout/Layout.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    using Self = LinearLayoutGroup;
    type.Stored<&Self::m_Spacing>("spacing")
        .Stored<&Self::m_ChildControlWidth>("childControlWidth")
        .Stored<&Self::m_ChildControlHeight>("childControlHeight")
        .Stored<&Self::m_ChildForceExpandWidth>("childForceExpandWidth")
        .Stored<&Self::m_ChildForceExpandHeight>("childForceExpandHeight")
        .Property<&Self::GetSpacing, &Self::SetSpacing>("spacing")
        .Property<&Self::GetChildControlWidth, &Self::SetChildControlWidth>("childControlWidth")
        .Property<&Self::GetChildControlHeight, &Self::SetChildControlHeight>("childControlHeight")
        .Property<&Self::GetChildForceExpandWidth, &Self::SetChildForceExpandWidth>(
            "childForceExpandWidth")
        .Property<&Self::GetChildForceExpandHeight, &Self::SetChildForceExpandHeight>(
            "childForceExpandHeight");
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    const std::vector<Transform*> members = GetMembers();
    const std::vector<LayoutSizes> wishes = GetWishes(members, axis);
    const LayoutLine line = GetLine(axis);
    const auto spans = axis == m_LineAxis ? line.ArrangeAlong(wishes) : line.ArrangeAcross(wishes);
    for (size_t i = 0; i < members.size(); ++i) {
        // A member that is not resized has its own size as its minimum. It is aligned within its
        // span: 40 in a span of 100, centred, moves in by 30.
        const float size = Resizes(axis) ? spans[i].size : wishes[i].min;
        Place(*members[i], axis, {spans[i].start + (spans[i].size - size) * line.alignment, size});
    }
}

LayoutSizes LinearLayoutGroup::MeasureMembers(int axis) {
    const std::vector<LayoutSizes> wishes = GetWishes(GetMembers(), axis);
    return axis == m_LineAxis ? GetLine(axis).MeasureAlong(wishes)
                              : LayoutLine::MeasureAcross(wishes);
}

// `MeasureAlong` uses the spacing alone, so the room and alignment matter just when arranging.
LayoutLine LinearLayoutGroup::GetLine(int axis) const {
    return {.room = GetRoom(axis), .spacing = m_Spacing, .alignment = GetAlignmentShare(axis)};
}

std::vector<LayoutSizes> LinearLayoutGroup::GetWishes(std::span<Transform* const> members,
                                                      int axis) const {
    const bool expands = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    std::vector<LayoutSizes> wishes;
    for (const Transform* member : members) {
        // A size delta can be negative, which `LayoutLine` does not accept.
        const float own = std::max(0.0f, member->GetSizeDelta()[axis]);
        // Equal minimum and preferred sizes keep the span of such a member from shrinking below
        // its own size.
        wishes.push_back(Resizes(axis) ? Layout::GetSizes(*member, axis)
                                       : LayoutSizes{own, own, 0});
        // Raises the share to at least 1 and leaves larger ones alone: next to a member with 3,
        // one with 0 gets a quarter of the spare room.
        if (expands) wishes.back().flexible = std::max(wishes.back().flexible, 1.0f);
    }
    return wishes;
}

}  // namespace engine
