#pragma once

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
    template <class Visit>
    bool VisitBefore(size_t element, Visit visit) const;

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

template <class Visit>
bool OverlapGrid::VisitBefore(size_t element, Visit visit) const {
    if (!m_IsUsed || m_Cover[element].isLarge) return false;
    const Cells& own = m_Cover[element];
    for (const size_t large : m_Large) {
        if (large >= element) break;
        visit(large);
    }
    for (int row = own.firstRow; row <= own.lastRow; ++row) {
        for (int column = own.firstColumn; column <= own.lastColumn; ++column) {
            const size_t cell = static_cast<size_t>(row) * m_Columns + column;
            for (size_t i = m_CellStarts[cell]; i < m_CellStarts[cell + 1]; ++i) {
                if (m_Filed[i] >= element) break;
                visit(m_Filed[i]);
            }
        }
    }
    return true;
}

}  // namespace engine
