#include "engine/canvas/batching/OverlapGrid.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// A rectangle that would cover more is checked against every other instead of cell by cell.
constexpr int kMaxCellsPerElement = 16;
/// Keeps the grid's memory, and the steps through empty cells, small.
constexpr int kMaxSide = 64;
/// Among fewer, looking through all of them is as quick.
constexpr size_t kMinElements = 64;
/// A cell is this much wider and higher than a middling rectangle.
constexpr float kCellScale = 2;

}  // namespace

void OverlapGrid::Build(std::span<const Rect> bounds) {
    m_IsUsed = bounds.size() >= kMinElements;
    if (!m_IsUsed) return;
    // Room for the most cells at once, so that a grid that grows as its rectangles spread out
    // allocates nothing.
    m_CellStarts.reserve(kMaxSide * kMaxSide + 1);
    LayCells(bounds);
    File(bounds);
}

// Cells follow a middling rectangle, and the grid spans all but the large ones, so that a few that
// lie everywhere change nothing for the rest.
void OverlapGrid::LayCells(std::span<const Rect> bounds) {
    m_Widths.clear();
    m_Heights.clear();
    for (const Rect& rect : bounds) {
        if (rect.IsEmpty()) continue;
        m_Widths.push_back(rect.width);
        m_Heights.push_back(rect.height);
    }
    const auto middle = [](std::vector<float>& sizes) {
        if (sizes.empty()) return 0.0f;
        std::ranges::nth_element(sizes,
                                 sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2));
        return sizes[sizes.size() / 2];
    };
    m_CellSize = {kCellScale * middle(m_Widths), kCellScale * middle(m_Heights)};
    m_Whole = {};
    m_Cover.assign(bounds.size(), {});
    for (size_t i = 0; i < bounds.size(); ++i) {
        const Rect& rect = bounds[i];
        if (rect.IsEmpty()) continue;
        const float cells = (rect.width / m_CellSize.x + 1) * (rect.height / m_CellSize.y + 1);
        m_Cover[i].isLarge = !(cells <= kMaxCellsPerElement);
        if (!m_Cover[i].isLarge) m_Whole = m_Whole.IsEmpty() ? rect : m_Whole.Union(rect);
    }
    const auto side = [](float whole, float cell) {
        return std::clamp(CeilToInt(whole / cell), 1, kMaxSide);
    };
    m_Columns = side(m_Whole.width, m_CellSize.x);
    m_Rows = side(m_Whole.height, m_CellSize.y);
    m_CellSize = {m_Whole.width / static_cast<float>(m_Columns),
                  m_Whole.height / static_cast<float>(m_Rows)};
}

// Counted first, then filed in order, so that each cell lists its elements in order.
void OverlapGrid::File(std::span<const Rect> bounds) {
    const size_t cellCount = static_cast<size_t>(m_Columns) * m_Rows;
    m_CellStarts.assign(cellCount + 1, 0);
    m_Large.clear();
    const auto forEachCell = [&](const Cells& cells, auto action) {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                action(static_cast<size_t>(row) * m_Columns + column);
            }
        }
    };
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (m_Cover[i].isLarge) {
            m_Large.push_back(i);
        } else if (!bounds[i].IsEmpty()) {
            m_Cover[i] = Cover(bounds[i]);
            forEachCell(m_Cover[i], [&](size_t cell) { ++m_CellStarts[cell + 1]; });
        }
    }
    for (size_t cell = 0; cell < cellCount; ++cell) m_CellStarts[cell + 1] += m_CellStarts[cell];
    // Rectangles that move onto cell borders, or grow, are filed under more cells from one frame
    // to the next: room to spare keeps such frames from allocating.
    const size_t filedCount = m_CellStarts[cellCount];
    if (filedCount > m_Filed.capacity()) {
        m_Filed.reserve(std::max(2 * filedCount, size_t{kMaxCellsPerElement} * bounds.size()));
    }
    m_Filed.resize(filedCount);
    for (size_t i = 0; i < bounds.size(); ++i) {
        // Each cell's start moves along as it is filled, and is put back below.
        forEachCell(m_Cover[i],
                    [&](size_t cell) { m_Filed[m_CellStarts[cell]++] = static_cast<uint32_t>(i); });
    }
    for (size_t cell = cellCount; cell > 0; --cell) m_CellStarts[cell] = m_CellStarts[cell - 1];
    m_CellStarts[0] = 0;
}

OverlapGrid::Cells OverlapGrid::Cover(const Rect& bounds) const {
    // Both edges by rounding down, so that a cell border on which two rectangles meet is in both.
    const auto column = [&](float x) {
        return std::clamp(FloorToInt((x - m_Whole.x) / m_CellSize.x), 0, m_Columns - 1);
    };
    const auto row = [&](float y) {
        return std::clamp(FloorToInt((y - m_Whole.y) / m_CellSize.y), 0, m_Rows - 1);
    };
    return {column(bounds.x), column(bounds.XMax()), row(bounds.y), row(bounds.YMax())};
}

}  // namespace engine
