#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Lines its members up. Each gets its minimum, then its preferred size, then a share of the rest.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetAndMark(m_Spacing, value); }

    /// Whether members are resized. If not they keep their size, aligned in the room they get.
    bool GetChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetAndMark(m_ChildControlWidth, value); }
    bool GetChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetAndMark(m_ChildControlHeight, value); }

    /// Whether every member takes a share of the spare room, flexible or not.
    bool GetChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetAndMark(m_ChildForceExpandWidth, value); }
    bool GetChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetAndMark(m_ChildForceExpandHeight, value); }

    void ApplyLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int lineAxis) : m_LineAxis(lineAxis) {}

    LayoutSizes MeasureMembers(int axis) override;

private:
    bool Resizes(int axis) const { return axis == 0 ? m_ChildControlWidth : m_ChildControlHeight; }
    LayoutLine GetLine(int axis) const;
    std::vector<LayoutSizes> GetWishes(std::span<Transform* const> members, int axis) const;

    int m_LineAxis;
    float m_Spacing = 0;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
