#pragma once

#include <optional>
#include <utility>

#include "engine/math/Vector2.h"
#include "ui/views/lists/ListLayout.h"

namespace xgame::XGUI {

/// Where the rows of a list view lie, from its settings: the pitch of its rows, the lines and cells
/// of its grid, the size of its content and the content position that shows a row. Offsets are of
/// a row's top-left corner, rightwards and downwards.
struct ListGeometry {
    ListLayout layout = ListLayout::Vertical;
    engine::Vector2 itemSize;
    engine::Vector2 spacing;
    /// Whether the grid's count counts columns rather than rows.
    bool isCountOfColumns = true;
    int gridCount = 1;
    /// Whether a custom layout scrolls to a row sideways.
    bool isCustomHorizontal = true;
    int dataCount = 0;

    engine::Vector2 Pitch() const { return itemSize + spacing; }
    /// The grid's line axis (0 or 1); the cell axis is the other one.
    int GridLineAxis() const { return isCountOfColumns ? 1 : 0; }
    int GridCount() const { return gridCount < 1 ? 1 : gridCount; }
    /// Lines, and cells in a line.
    std::pair<int, int> GetGridLineCount() const;
    engine::Vector2 GetGridOffset(int index) const;
    /// Null when the layout leaves the content's size alone.
    std::optional<engine::Vector2> GetContentSize() const;
    /// The content position that puts a row at the top left of the view.
    engine::Vector2 GetItemPositionByIndex(int index) const;
};

}  // namespace xgame::XGUI
