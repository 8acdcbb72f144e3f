#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/text/Markup.h"
#include "engine/math/Vector2.h"

namespace engine {

class FontFace;
struct TextFormat;

/// Where each UTF-16 unit of a text goes. Advances and line heights are whole units, so the widths
/// of pieces add up to the width of the whole, and a text breaks the same way on every screen.
class TextLayout {
public:
    struct Character {
        /// The pen on the baseline, before the character.
        Vector2 position;
        float advance = 0;
    };

    /// The units from `start` up to `end`, with the line feed that ends them.
    struct Line {
        int start = 0;
        int end = 0;
        float left = 0;
        float width = 0;
        float baseline = 0;
        float ascent = 0;
        float descent = 0;

        float GetTop() const { return baseline + ascent; }
        float GetBottom() const { return baseline - descent; }
    };

    TextLayout(FontFace& face, std::string_view text, const TextFormat& format);
    /// Empty until `LayOut`.
    TextLayout() = default;

    /// Lays out another text in this one's room, so that a layout kept for the next text stops
    /// taking memory once it has held the longest.
    void LayOut(FontFace& face, std::string_view text, const TextFormat& format);

    std::span<const StyledUnit> GetUnits() const { return m_Units; }
    /// One for each unit.
    std::span<const Character> GetCharacters() const { return m_Characters; }
    /// At least one, with those that were truncated.
    std::span<const Line> GetLines() const { return m_Lines; }
    /// How many units come before the truncated lines.
    int GetVisibleCount() const { return m_VisibleCount; }
    /// The room that all lines take together.
    Vector2 GetSize() const { return m_Size; }

    /// The line that shows a caret standing before unit `index`. Indices are clamped.
    int GetLineAt(int index) const;
    /// That caret's place on the baseline.
    Vector2 GetCaretPosition(int index) const;
    /// The caret index closest to `point`; never inside a tag or a surrogate pair.
    int FindCaretIndex(Vector2 point) const;

private:
    void MeasureCharacters(FontFace& face);
    void BreakLines(float maxWidth);
    int FindLineEnd(int start, float maxWidth) const;
    void MeasureLine(Line& line, const FontFace& face, const TextFormat& format) const;
    void StackLines(const TextFormat& format);
    void AlignLine(Line& line, FontFace& face, const TextFormat& format);

    std::vector<StyledUnit> m_Units;
    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    int m_VisibleCount = 0;
    Vector2 m_Size;
};

}  // namespace engine
