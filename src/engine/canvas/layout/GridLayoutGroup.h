#pragma once

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Puts its members into cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 value) { SetAndMark(m_CellSize, value); }
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 value) { SetAndMark(m_Spacing, value); }

    /// Where the first member goes, and along which axis the next ones follow.
    Corner GetStartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetAndMark(m_StartCorner, value); }
    Axis GetStartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetAndMark(m_StartAxis, value); }

    /// A flexible grid has as many cells in a line as fit. A count below 1 acts as 1.
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetAndMark(m_Constraint, value); }
    int GetConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int value) { SetAndMark(m_ConstraintCount, value); }

    void ApplyLayout(int axis) override;

protected:
    LayoutSizes MeasureMembers(int axis) override;

private:
    /// The columns and the rows that `count` members fill.
    std::array<int, 2> GetShape(int count) const;
    int CountFitting(int axis) const;
    float GetExtent(int axis, int cells) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace engine
