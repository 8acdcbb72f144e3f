#pragma once

#include <vector>

#include "engine/canvas/immediate/GuiStyle.h"
#include "engine/math/Rect.h"

namespace engine {

/// Places immediate-mode controls one after another, in areas, columns and rows, in pixels from
/// the screen's top left with y pointing down. It starts over with each GUI step.
class GuiLayout {
public:
    /// One column over `screen`, and nothing open.
    void Reset(Rect screen);

    /// A column over `area`, which its own controls do not leave.
    void BeginArea(Rect area);
    void EndArea();
    /// A row across what is left of the current group.
    void BeginRow();
    void EndRow();

    /// The rectangle of the next control. In a column a control is as wide as the column; in a row
    /// it takes what is left of the row, unless it asks for a width.
    Rect Next(GuiSize size, float naturalHeight);
    void Space(float pixels);

    /// The innermost area, or the screen.
    Rect GetClip() const;

private:
    struct Group {
        Rect rect;
        bool isRow = false;
        bool isArea = false;
        /// Along the group's direction.
        float used = 0;
        /// Across it: the tallest control of a row.
        float thickness = 0;
    };

    Group& Current() { return m_Groups.back(); }
    void Advance(Group& group, Vector2 size);
    void Pop(bool isArea);

    std::vector<Group> m_Groups;
};

}  // namespace engine
