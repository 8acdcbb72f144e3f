#pragma once

#include "engine/canvas/geometry/Alignment.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class HorizontalOverflow { Wrap, Overflow };

/// Truncating leaves out the lines that do not fit whole, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

/// How a text is to be set. Every length is in the units of the canvas, never in pixels.
struct TextFormat {
    int fontSize = 14;
    Color color = Color::White();
    /// Multiplies the distance from one baseline to the next.
    float lineSpacing = 1;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
    /// Aligns lines sideways by their ink and not by their advances.
    bool alignByGeometry = false;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// The rectangle to fill.
    Rect bounds;
    /// Screen pixels per unit. It decides how finely glyphs are drawn, not where lines break.
    float scaleFactor = 1;
};

}  // namespace engine
