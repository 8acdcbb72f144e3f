#pragma once

#include <span>
#include <vector>

#include "engine/canvas/layout/LayoutSource.h"

namespace engine {

/// A stretch of an axis, counted from the left or the top.
struct LayoutSpan {
    float start = 0;
    float size = 0;
};

/// The arithmetic of a row or a column. No size that it is given may be negative.
struct LayoutLine {
    float room = 0;
    float spacing = 0;
    /// Where spare room goes: 0 packs the items at the start, 1 at the end.
    float alignment = 0;

    /// For items one after another.
    LayoutSizes MeasureAlong(std::span<const LayoutSizes> items) const;
    std::vector<LayoutSpan> ArrangeAlong(std::span<const LayoutSizes> items) const;

    /// For the other axis, on which each item has the whole room.
    static LayoutSizes MeasureAcross(std::span<const LayoutSizes> items);
    std::vector<LayoutSpan> ArrangeAcross(std::span<const LayoutSizes> items) const;
};

}  // namespace engine
