#pragma once

#include <array>
#include <vector>

#include "engine/canvas/geometry/Alignment.h"
#include "engine/canvas/layout/LayoutComponent.h"
#include "engine/canvas/layout/LayoutController.h"
#include "engine/canvas/layout/LayoutLine.h"
#include "engine/canvas/layout/Padding.h"

namespace engine {

/// Places its node's children, anchored to its top left, and asks for the room that they need.
class LayoutGroup : public LayoutComponent, public LayoutController, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    Padding GetPadding() const { return m_Padding; }
    void SetPadding(Padding value) { SetAndMark(m_Padding, value); }
    Alignment GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment value) { SetAndMark(m_ChildAlignment, value); }

    /// As last measured.
    LayoutSizes GetLayoutSizes(int axis) override { return m_Sizes[axis]; }
    void MeasureLayout(int axis) override;

protected:
    /// The room that the members need, without the padding.
    virtual LayoutSizes MeasureMembers(int axis) = 0;

    /// The children that it places: active, with a rectangle, and not ignoring the layout.
    std::vector<Transform*> GetMembers() const;
    /// Inside the padding.
    float GetRoom(int axis) const;
    /// The share of spare room that goes to the left of the members, or above them.
    float GetAlignmentShare(int axis) const;
    /// `span` is counted from the left or the top, inside the padding.
    void Place(Transform& member, int axis, LayoutSpan span) const;

    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildRectChanged() override { MarkDirty(); }

private:
    Padding m_Padding;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    std::array<LayoutSizes, 2> m_Sizes;
};

}  // namespace engine
