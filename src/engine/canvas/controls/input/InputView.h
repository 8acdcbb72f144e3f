#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Caret;
class Text;

/// Shows, in a `Text`, as much of an edited string as fits around the caret.
class InputView {
public:
    /// Positions count UTF-16 units of `text`.
    struct Content {
        std::u16string text;
        int caret = 0;
        /// The other end of the selection, or the start of the composition.
        int anchor = 0;
        bool isComposing = false;
        bool isMultiLine = false;
    };

    void Show(Text& label, const Content& content);
    /// Draws the caret and the selection of what was last shown.
    void ShowMarks(Text& label, bool isCaretLit, Color selectionColor);
    void HideMarks();

    /// The position nearest to a point in the label's space. Beyond an edge it is one that is out
    /// of view, so that dragging scrolls.
    int FindPosition(const Text& label, Vector2 point) const;
    /// The position a line above (-1) or below (1) the caret.
    int FindPositionInNextLine(const Text& label, int direction) const;

private:
    void ScrollSideways(const Text& label);
    void ScrollByLines(const Text& label);
    Caret& GetCaret(Text& label);

    Content m_Content;
    /// The units on show.
    int m_First = 0;
    int m_End = 0;
    Ref<Caret> m_Caret;
};

}  // namespace engine
