/*
 * Lays members out in a grid of equal cells, line by line from a chosen corner. MeasureMembers
 * reports the room the grid wants, and ApplyLayout later fits the members into the room it got,
 * with GetShape settling columns and rows. Both passes share CountFitting and GetExtent, which are
 * inverses but for rounding, so a change to one needs the same in the other.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

/// A cell that overhangs by no more than rounding still fits.
constexpr float kSlack = 0.001f;

// 7 by 3 gives 3. The divisor must be at least 1, and callers hold it to the member count, which
// also keeps the sum from overflowing.
int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    type.StoredProperty<&Self::m_CellSize, &Self::GetCellSize, &Self::SetCellSize>("cellSize")
        .StoredProperty<&Self::m_Spacing, &Self::GetSpacing, &Self::SetSpacing>("spacing")
        .StoredProperty<&Self::m_StartCorner, &Self::GetStartCorner, &Self::SetStartCorner>(
            "startCorner")
        .StoredProperty<&Self::m_StartAxis, &Self::GetStartAxis, &Self::SetStartAxis>("startAxis")
        .StoredProperty<&Self::m_Constraint, &Self::GetConstraint, &Self::SetConstraint>(
            "constraint")
        .StoredProperty<&Self::m_ConstraintCount, &Self::GetConstraintCount,
                        &Self::SetConstraintCount>("constraintCount");
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const std::vector<Transform*> members = GetMembers();
    const int count = static_cast<int>(members.size());
    const int lineAxis = static_cast<int>(m_StartAxis);
    const std::array<int, 2> shape = GetShape(count);
    for (int i = 0; i < count; ++i) {
        // Columns can depend on the height, so the second pass places both ways.
        for (int placed = 0; placed <= axis; ++placed) {
            // With three columns filled row by row, member 4 goes to column 4 % 3 = 1 and row 4 /
            // 3 = 1.
            int cell = placed == lineAxis ? i % shape[lineAxis] : i / shape[lineAxis];
            // Relies on the order of Corner: bit 0 means right and bit 1 means lower.
            const bool isReversed = (static_cast<int>(m_StartCorner) >> placed) & 1;
            if (isReversed) cell = shape[placed] - 1 - cell;
            // Negative when the grid is larger than its room; the alignment then shares out the
            // overhang.
            const float spare = GetRoom(placed) - GetExtent(placed, shape[placed]);
            const float offset = static_cast<float>(cell) * (m_CellSize + m_Spacing)[placed];
            Place(*members[i], placed,
                  {spare * GetAlignmentShare(placed) + offset, m_CellSize[placed]});
        }
    }
}

LayoutSizes GridLayoutGroup::MeasureMembers(int axis) {
    const int count = static_cast<int>(GetMembers().size());
    if (m_Constraint == Constraint::Flexible && axis == 0) {
        // The flexible width aims at a square: 10 members prefer 4 columns, and can do with one.
        const int square = static_cast<int>(std::ceil(std::sqrt(count)));
        return {GetExtent(0, std::min(count, 1)), GetExtent(0, square)};
    }
    const bool hasFixedRows = m_Constraint == Constraint::FixedRowCount;
    // A flexible grid gets here for its height alone, and counts columns in the current width, so
    // the horizontal pass must have been applied.
    const int fixed = m_Constraint == Constraint::Flexible ? CountFitting(0) : m_ConstraintCount;
    // Along the fixed axis the set count is measured in full, even if there are fewer members.
    const int cells = axis == (hasFixedRows ? 1 : 0)
                          ? std::max(fixed, 1)
                          : DivideUp(count, std::clamp(fixed, 1, std::max(count, 1)));
    return {GetExtent(axis, cells), GetExtent(axis, cells)};
}

std::array<int, 2> GridLayoutGroup::GetShape(int count) const {
    if (count == 0) return {0, 0};
    const int lineAxis = static_cast<int>(m_StartAxis);
    int perLine = CountFitting(lineAxis);
    if (m_Constraint != Constraint::Flexible) {
        const int fixedAxis = m_Constraint == Constraint::FixedColumnCount ? 0 : 1;
        const int fixed = std::clamp(m_ConstraintCount, 1, count);
        // Two fixed rows filled row by row put 7 members in lines of 4.
        perLine = fixedAxis == lineAxis ? fixed : DivideUp(count, fixed);
    }
    std::array<int, 2> shape;
    shape[lineAxis] = std::clamp(perLine, 1, count);
    shape[1 - lineAxis] = DivideUp(count, shape[lineAxis]);
    return shape;
}

int GridLayoutGroup::CountFitting(int axis) const {
    const float pitch = m_CellSize[axis] + m_Spacing[axis];
    // Cells without a positive pitch fit without limit; callers clamp the result, which can also
    // be below 1 in a narrow room.
    if (!(pitch > 0)) return std::numeric_limits<int>::max();
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    return FloorToInt((GetRoom(axis) + m_Spacing[axis] + kSlack) / pitch);
}

float GridLayoutGroup::GetExtent(int axis, int cells) const {
    if (cells == 0) return 0;
    return static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

}  // namespace engine
