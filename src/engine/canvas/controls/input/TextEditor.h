#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// A text with a caret and a selection. Positions count UTF-16 units and never split a pair.
class TextEditor {
public:
    enum class Stride { Character, Word, Line, Text };

    const std::u16string& GetText() const { return m_Text; }
    /// Keeps the caret and the selection as far as the new text reaches.
    void SetText(std::u16string text);

    int GetCaret() const { return m_Caret; }
    /// The end of the selection that stays put; the caret is the other.
    int GetAnchor() const { return m_Anchor; }
    int GetSelectionStart() const { return std::min(m_Caret, m_Anchor); }
    int GetSelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::u16string GetSelection() const;

    void MoveTo(int position, bool select = false);
    /// `direction` is -1 or 1.
    void Move(int direction, Stride stride, bool select);
    void SelectAll();

    /// Replaces the selection, and leaves the caret after the new text.
    void Insert(std::u16string_view text);
    /// Erases the selection, or without one a stride from the caret.
    void Erase(int direction, Stride stride);

private:
    int Size() const { return static_cast<int>(m_Text.size()); }
    int Snap(int position) const;
    int Step(int direction, Stride stride) const;

    std::u16string m_Text;
    int m_Caret = 0;
    int m_Anchor = 0;
};

}  // namespace engine
