/*
 * Computes row offsets, content size and scroll positions from a list's settings alone, keeping
 * nothing between calls. Grids are worked out on a line axis and a cell axis, 1 minus the other,
 * so the same formulas serve a fixed count of columns and of rows.
 */
#include "ui/views/lists/ListGeometry.h"

#include <algorithm>

#include "ui/views/lists/ListRange.h"

namespace xgame::XGUI {

using engine::Vector2;

// Ten rows at 4 to a line give 3 lines of 4 cells; no rows give 0 lines, still of 4 cells.
std::pair<int, int> ListGeometry::GetGridLineCount() const {
    const int perLine = GridCount();
    const int lines = ListRange::CountLines(dataCount, perLine);
    return {lines, std::max(perLine, ListRange::CountLines(dataCount, lines))};
}

Vector2 ListGeometry::GetGridOffset(int index) const {
    const int lineAxis = GridLineAxis();
    const int line = index / GridCount();
    const int cell = index % GridCount();
    Vector2 offset;
    offset[lineAxis] = static_cast<float>(line) * Pitch()[lineAxis];
    offset[1 - lineAxis] = static_cast<float>(cell) * Pitch()[1 - lineAxis];
    return offset;
}

std::optional<Vector2> ListGeometry::GetContentSize() const {
    if (dataCount <= 0) return Vector2();
    if (layout == ListLayout::Custom) return std::nullopt;
    const auto span = [](int count, float size, float space) {
        // Gaps lie only between items: 3 items of 50 with spacing 10 take 170.
        return static_cast<float>(count) * size +
               static_cast<float>(std::max(0, count - 1)) * space;
    };
    Vector2 size;
    if (layout == ListLayout::Grid) {
        const auto [lines, cells] = GetGridLineCount();
        const int lineAxis = GridLineAxis();
        size[lineAxis] = span(lines, itemSize[lineAxis], spacing[lineAxis]);
        size[1 - lineAxis] = span(cells, itemSize[1 - lineAxis], spacing[1 - lineAxis]);
    } else {
        const int axis = layout == ListLayout::Horizontal ? 0 : 1;
        size = itemSize;
        size[axis] = span(dataCount, itemSize[axis], spacing[axis]);
    }
    return size;
}

Vector2 ListGeometry::GetItemPositionByIndex(int index) const {
    if (index < 0 || index >= dataCount) return {};
    const Vector2 pitch = Pitch();
    const auto along = [&](int axis, int steps) {
        const float distance = static_cast<float>(steps) * pitch[axis];
        // The content moves against the scroll, left for later columns and up for later rows,
        // hence the opposite signs.
        return axis == 0 ? Vector2(-distance, 0) : Vector2(0, distance);
    };
    switch (layout) {
        case ListLayout::Horizontal: return along(0, index);
        case ListLayout::Vertical: return along(1, index);
        case ListLayout::Custom: return along(isCustomHorizontal ? 0 : 1, index);
        case ListLayout::Grid: return along(GridLineAxis(), index / GridCount());
    }
    return {};
}

}  // namespace xgame::XGUI
