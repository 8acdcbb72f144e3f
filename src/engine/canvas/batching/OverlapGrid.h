#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// Files rectangles, given in order, under the cells of a grid that they cover, so that those
/// which may overlap one of them are found in a few cells instead of among all the others. Cells
/// are about twice the size of a middling rectangle; one that would cover many is kept apart.
class OverlapGrid {
public:
    void Build(std::span<const Rect> bounds);

    /// Calls `visit` with each non-empty element before `element` that may overlap it, some more
    /// than once, and returns true; or returns false at once when `element` itself covers many
    /// cells, or there are too few elements for a grid to pay, for the caller to look another way.
    /// A cell that holds more than `kMaxVisitsPerCell` elements before `element` is not walked:
    /// `visitCrowded` gets its number instead, for the caller to stand in for all of them at once,
    /// so that a pile of rectangles on one spot costs no more for each than a few.
    template <class Visit, class VisitCrowded>
    bool VisitBefore(size_t element, Visit visit, VisitCrowded visitCrowded) const;

    /// Calls `visit` with the number of each cell that holds more than `kMaxVisitsPerCell`
    /// elements, among those that `element` is filed under.
    template <class Visit>
    void ForEachCrowdedCell(size_t element, Visit visit) const;

    size_t GetCellCount() const { return m_CellStarts.empty() ? 0 : m_CellStarts.size() - 1; }

    /// Well above what a cell holds where rectangles lie side by side, even in layers.
    static constexpr size_t kMaxVisitsPerCell = 64;

private:
    struct Cells {
        int firstColumn = 0;
        int lastColumn = -1;
        int firstRow = 0;
        int lastRow = -1;
        bool isLarge = false;
    };

    /// Sizes the cells and the grid, and marks the rectangles too large to file.
    void LayCells(std::span<const Rect> bounds);
    /// Files each rectangle under the cells it covers.
    void File(std::span<const Rect> bounds);
    Cells Cover(const Rect& bounds) const;

    bool m_IsUsed = false;
    Rect m_Whole;
    Vector2 m_CellSize;
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<Cells> m_Cover;
    /// Where the elements of each cell start in `m_Filed`, in order, and one more for the end.
    std::vector<uint32_t> m_CellStarts;
    std::vector<uint32_t> m_Filed;
    std::vector<size_t> m_Large;
    /// Room for finding the middle size, kept so that a build allocates nothing.
    std::vector<float> m_Widths;
    std::vector<float> m_Heights;
};

template <class Visit, class VisitCrowded>
bool OverlapGrid::VisitBefore(size_t element, Visit visit, VisitCrowded visitCrowded) const {
    if (!m_IsUsed || m_Cover[element].isLarge) return false;
    const Cells& own = m_Cover[element];
    for (const size_t large : m_Large) {
        if (large >= element) break;
        visit(large);
    }
    for (int row = own.firstRow; row <= own.lastRow; ++row) {
        for (int column = own.firstColumn; column <= own.lastColumn; ++column) {
            const size_t cell = static_cast<size_t>(row) * m_Columns + column;
            const auto first = m_Filed.begin() + m_CellStarts[cell];
            const auto end = m_Filed.begin() + m_CellStarts[cell + 1];
            // Each cell lists its elements in order, `element` among them, so one look tells
            // whether more than the most to visit come before it, however many the cell holds.
            const auto own = static_cast<uint32_t>(element);
            if (end - first > std::ptrdiff_t{kMaxVisitsPerCell} && first[kMaxVisitsPerCell] < own) {
                visitCrowded(cell);
                continue;
            }
            for (auto i = first; i != end && *i < own; ++i) visit(*i);
        }
    }
    return true;
}

template <class Visit>
void OverlapGrid::ForEachCrowdedCell(size_t element, Visit visit) const {
    if (!m_IsUsed || m_Cover[element].isLarge) return;
    const Cells& own = m_Cover[element];
    for (int row = own.firstRow; row <= own.lastRow; ++row) {
        for (int column = own.firstColumn; column <= own.lastColumn; ++column) {
            const size_t cell = static_cast<size_t>(row) * m_Columns + column;
            if (m_CellStarts[cell + 1] - m_CellStarts[cell] > kMaxVisitsPerCell) visit(cell);
        }
    }
}

}  // namespace engine
