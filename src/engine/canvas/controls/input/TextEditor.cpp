/*
 * Keeps a string with a caret and an anchor, whose span is the selection. Typing, pasting and
 * erasing all come down to `Insert`, which replaces that span. Positions from outside and from
 * `Step` pass through `MoveTo` and `Snap`, which keep them inside the text and off the middle of a
 * surrogate pair.
 */
#include "engine/canvas/controls/input/TextEditor.h"

#include "engine/base/Utf16.h"

namespace engine {
namespace {

// Control characters count too, so a word stride crosses line feeds.
bool IsBlank(char16_t unit) {
    return unit <= u' ' || unit == u'\u00A0' || unit == u'\u3000';
}

}  // namespace

void TextEditor::SetText(std::u16string text) {
    m_Text = std::move(text);
    // `Snap` measures against `m_Text`, so the new text has to be in place first.
    m_Caret = Snap(m_Caret);
    m_Anchor = Snap(m_Anchor);
}

std::u16string TextEditor::GetSelection() const {
    return m_Text.substr(GetSelectionStart(), GetSelectionEnd() - GetSelectionStart());
}

void TextEditor::MoveTo(int position, bool select) {
    m_Caret = Snap(position);
    if (!select) m_Anchor = m_Caret;
}

void TextEditor::Move(int direction, Stride stride, bool select) {
    // A plain arrow key collapses the selection to its edge without a further step.
    if (HasSelection() && !select && stride == Stride::Character) {
        MoveTo(direction < 0 ? GetSelectionStart() : GetSelectionEnd());
    } else {
        MoveTo(Step(direction, stride), select);
    }
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = Size();
}

void TextEditor::Insert(std::u16string_view text) {
    const int start = GetSelectionStart();
    m_Text.replace(start, GetSelectionEnd() - start, text);
    MoveTo(start + static_cast<int>(text.size()));
}

void TextEditor::Erase(int direction, Stride stride) {
    // At the text's edge the move selects nothing, and the insertion then changes nothing.
    if (!HasSelection()) Move(direction, stride, true);
    Insert({});
}

int TextEditor::Snap(int position) const {
    position = std::clamp(position, 0, Size());
    // With a pair at units 1 and 2, position 2 becomes 1. Reading at the text's end is allowed and
    // gives a null unit.
    return position > 0 && IsTrailSurrogate(m_Text[position]) ? position - 1 : position;
}

int TextEditor::Step(int direction, Stride stride) const {
    const int end = direction < 0 ? 0 : Size();
    int position = m_Caret;
    const auto skipWhile = [&](auto passes) {
        while (position != end && passes(m_Text[direction < 0 ? position - 1 : position])) {
            position += direction;
        }
    };

    switch (stride) {
        case Stride::Character:
            if (position != end) position += direction;
            if (position != end && IsTrailSurrogate(m_Text[position])) position += direction;
            break;
        case Stride::Word:
            // Blanks go first: in "one two", steps to the right from 0 reach 3 and then 7, and a
            // step to the left from 7 reaches 4.
            skipWhile(IsBlank);
            skipWhile([](char16_t unit) { return !IsBlank(unit); });
            break;
        case Stride::Line: skipWhile([](char16_t unit) { return unit != u'\n'; }); break;
        case Stride::Text: return end;
    }
    return position;
}

}  // namespace engine
