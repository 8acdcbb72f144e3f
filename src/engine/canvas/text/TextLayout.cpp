/*
 * Breaks a text into lines and places each UTF-16 unit on them, in canvas units with y pointing
 * up. LayOut runs its stages in a fixed order, since each reads what the one before has stored:
 * units, advances, lines, line heights, baselines and last the sideways places. Units and
 * characters share their indices, and the lines are half-open ranges of these that follow one
 * another without gaps. The caret methods read the finished result and need at least one line,
 * which BreakLines gives even to an empty text.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/font/FontFace.h"
#include "engine/canvas/text/LineBreaking.h"
#include "engine/canvas/text/TextFormat.h"

namespace engine {
namespace {

using Kind = StyledUnit::Kind;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kBlanksPerTab = 4;

/// A rectangle sized to a text's preferred size must hold it despite rounding in the anchors.
constexpr float kTolerance = 0.01f;

// Hidden units and line feeds keep their index but add no width, so loops that measure skip them.
bool TakesRoom(const StyledUnit& unit) {
    return unit.kind == Kind::Character || unit.kind == Kind::Quad;
}

/// A quad wraps like an ideograph.
char32_t GetBreakingCharacter(const StyledUnit& unit) {
    return unit.kind == Kind::Quad ? U'口' : unit.character;
}

float GetAdvance(FontFace& face, const StyledUnit& unit) {
    if (unit.kind == Kind::Quad) return unit.size * unit.aspect;
    if (unit.kind != Kind::Character) return 0;
    const bool isTab = unit.character == U'\t';
    const char32_t measured = isTab || unit.character == kNoBreakSpace ? U' ' : unit.character;
    // Rounding comes before the tab's factor, so a tab is exactly four blanks wide: at size 14 an
    // advance of 0.28 gives 3.92, which becomes 4, and a tab takes 16.
    return std::round(face.Measure(measured).advance * unit.size) * (isTab ? kBlanksPerTab : 1);
}

}  // namespace

TextLayout::TextLayout(FontFace& face, std::string_view text, const TextFormat& format) {
    LayOut(face, text, format);
}

void TextLayout::LayOut(FontFace& face, std::string_view text, const TextFormat& format) {
    ReadMarkup(text, format, m_Units);
    m_Characters.clear();
    m_Lines.clear();
    m_VisibleCount = 0;
    m_Size = {};
    MeasureCharacters(face);
    const bool wraps = format.horizontalOverflow == HorizontalOverflow::Wrap;
    BreakLines(wraps ? format.bounds.width + kTolerance : kUnlimited);
    for (Line& line : m_Lines) MeasureLine(line, face, format);
    StackLines(format);
    for (Line& line : m_Lines) AlignLine(line, face, format);
}

int TextLayout::GetLineAt(int index) const {
    const auto line = std::partition_point(m_Lines.begin(), m_Lines.end() - 1,
                                           [=](const Line& each) { return each.end <= index; });
    return static_cast<int>(line - m_Lines.begin());
}

Vector2 TextLayout::GetCaretPosition(int index) const {
    index = std::max(index, 0);
    if (index < std::ssize(m_Characters)) return m_Characters[index].position;
    // The last line is never a wrapped one, so its width counts trailing blanks and the caret
    // stands after them.
    const Line& last = m_Lines.back();
    return {last.left + last.width, last.baseline};
}

int TextLayout::FindCaretIndex(Vector2 point) const {
    // Takes the first line whose bottom is not above the point. A point over the text thus gets
    // the first line, and one under it the last.
    const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                   [=](const Line& each) { return each.GetBottom() <= point.y; });
    int lastOnLine = line->start;
    for (int i = line->start; i < line->end; ++i) {
        if (m_Units[i].kind == Kind::Hidden) continue;
        // The middle of a character decides: at x 10 with an advance of 8, a point at 13 gives
        // this index and one at 14 goes on to the next.
        if (point.x < m_Characters[i].position.x + m_Characters[i].advance / 2) return i;
        lastOnLine = i;
    }
    // On an earlier line, the end index already belongs to the line below, so the caret stays
    // before the last unit that is not hidden, such as the line feed.
    return line == m_Lines.end() - 1 ? line->end : lastOnLine;
}

void TextLayout::MeasureCharacters(FontFace& face) {
    m_Characters.reserve(m_Units.size());
    for (const StyledUnit& unit : m_Units)
        m_Characters.push_back({.advance = GetAdvance(face, unit)});
}

void TextLayout::BreakLines(float maxWidth) {
    const auto count = static_cast<int>(m_Units.size());
    for (int start = 0; start < count; start = m_Lines.back().end) {
        m_Lines.push_back({start, FindLineEnd(start, maxWidth)});
    }
    if (count == 0 || m_Units.back().kind == Kind::LineFeed) m_Lines.push_back({count, count});
}

int TextLayout::FindLineEnd(int start, float maxWidth) const {
    const auto count = static_cast<int>(m_Units.size());
    float width = 0;
    char32_t previous = 0;
    int lastBreak = start;
    for (int i = start; i < count; ++i) {
        if (m_Units[i].kind == Kind::LineFeed) return i + 1;
        if (!TakesRoom(m_Units[i])) continue;

        const char32_t character = GetBreakingCharacter(m_Units[i]);
        if (previous != 0 && CanBreakBetween(previous, character)) lastBreak = i;
        // Words joined by no-break spaces fill the line instead of moving to the next as one.
        if (character == kNoBreakSpace) lastBreak = start;
        width += m_Characters[i].advance;
        // With advances of 10 and a limit of 50, "aaa bbb" overflows at index 5; if a break is
        // allowed after the blank, the line ends at 4. Without such a place it ends at the
        // overflowing character itself. The test of the previous character lets the first one stay
        // however wide it is, so each line moves forward and BreakLines comes to an end. Blanks
        // may hang past the limit.
        if (width > maxWidth && previous != 0 && !IsBreakingBlank(character)) {
            return lastBreak > start ? lastBreak : i;
        }
        previous = character;
    }
    return count;
}

void TextLayout::MeasureLine(Line& line, const FontFace& face, const TextFormat& format) const {
    const bool isWrapped =
        line.end < std::ssize(m_Units) && m_Units[line.end - 1].kind != Kind::LineFeed;
    float pen = 0;
    float fontSize = 0;
    for (int i = line.start; i < line.end; ++i) {
        const StyledUnit& unit = m_Units[i];
        if (!TakesRoom(unit)) continue;
        pen += m_Characters[i].advance;
        // Blanks at the end of a wrapped line are left out of its width: advances of 8, 8 and a
        // blank of 4 give 16, not 20. A blank between words is counted when the next word moves
        // the width on.
        if (!isWrapped || !IsBreakingBlank(unit.character)) line.width = pen;
        // A quad stands on the baseline, so it raises the ascent alone and leaves the descent to
        // the font size.
        float& tallest = unit.kind == Kind::Quad ? line.ascent : fontSize;
        tallest = std::max(tallest, unit.size);
    }
    if (fontSize == 0) fontSize = static_cast<float>(std::max(format.fontSize, 0));
    line.ascent = std::max(line.ascent, std::round(face.GetAscent() * fontSize));
    line.descent = std::round(face.GetDescent() * fontSize);
}

// Stacks the lines down from zero, then moves them all into the rectangle. With ascent 12, descent
// 4 and spacing 1, the baselines are -12 and -28 and the height is 32. A rectangle 30 high then
// shows only the first line, with 30 - 16 = 14 to spare. The height never shrinks from line to
// line, so once one line fails to fit, those after it fail too and the visible units stay an
// unbroken run from the start.
void TextLayout::StackLines(const TextFormat& format) {
    const bool truncates = format.verticalOverflow == VerticalOverflow::Truncate;
    const Line* above = nullptr;
    float visibleHeight = 0;
    for (Line& line : m_Lines) {
        line.baseline = above
                            ? above->baseline - (above->descent + line.ascent) * format.lineSpacing
                            : -line.ascent;
        m_Size = {std::max(m_Size.x, line.width), std::max(m_Size.y, -line.GetBottom())};
        if (!above || !truncates || m_Size.y <= format.bounds.height + kTolerance) {
            visibleHeight = m_Size.y;
            m_VisibleCount = line.end;
        }
        above = &line;
    }
    const float spare = format.bounds.height - visibleHeight;
    const float top = format.bounds.YMax() - spare * GetShareAbove(format.alignment);
    for (Line& line : m_Lines) line.baseline += top;
}

void TextLayout::AlignLine(Line& line, FontFace& face, const TextFormat& format) {
    float pen = 0;
    float left = kUnlimited;
    float right = -kUnlimited;
    for (int i = line.start; i < line.end; ++i) {
        const StyledUnit& unit = m_Units[i];
        m_Characters[i].position = {pen, line.baseline};
        if (format.alignByGeometry && TakesRoom(unit)) {
            const GlyphMetrics ink = unit.kind == Kind::Quad ? GlyphMetrics{.right = unit.aspect}
                                                             : face.Measure(unit.character);
            // Only a blank that hangs past the end is left out: leading ones indent the line.
            if (ink.HasInk() || pen == 0) left = std::min(left, pen + ink.left * unit.size);
            if (ink.HasInk()) right = std::max(right, pen + ink.right * unit.size);
        }
        pen += m_Characters[i].advance;
    }
    // The edges are still crossed when geometry is off or the line has no ink, and the advances
    // then decide.
    if (left > right) {
        left = 0;
        right = line.width;
    }
    const float spare = format.bounds.width - (right - left);
    // Taking off the left edge lines up the ink and not the pen. For ink from 4 to 58 in a width
    // of 100 and a share of one half, the spare 46 puts the pen at 19, leaving 23 on both sides.
    line.left = format.bounds.x + spare * GetShareToTheLeft(format.alignment) - left;
    for (int i = line.start; i < line.end; ++i) m_Characters[i].position.x += line.left;
}

}  // namespace engine
