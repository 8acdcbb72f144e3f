/*
 * Keeps a window of the edited string, from `m_First` up to `m_End`, that holds the caret and fits
 * the label. `Show` has to come first: it stores the content, moves the window and gives the label
 * that part of the text. `ShowMarks` and `FindPosition` then lay out the label's shortened text
 * and shift positions by `m_First`, while `FindPositionInNextLine` lays out the whole string. The
 * window outlasts each call, so the view scrolls no further than it must.
 */
#include "engine/canvas/controls/input/InputView.h"

#include "engine/base/Utf16.h"
#include "engine/canvas/controls/input/Caret.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kUnderlineHeight = 1;

/// One rectangle for each line that the units from `start` up to `end` touch.
std::vector<Rect> Cover(const TextLayout& layout, int start, int end) {
    std::vector<Rect> rects;
    for (const TextLayout::Line& line : layout.GetLines()) {
        const int first = std::max(start, line.start);
        const int last = std::min(end, line.end) - 1;
        if (first > last) continue;
        const auto characters = layout.GetCharacters();
        const float right = characters[last].position.x + characters[last].advance;
        rects.push_back(Rect::FromMinMax({characters[first].position.x, line.GetBottom()},
                                         {right, line.GetTop()}));
    }
    return rects;
}

}  // namespace

void InputView::Show(Text& label, const Content& content) {
    m_Content = content;
    // Has to precede the layouts below: tags in the typed text must count as plain characters for
    // positions to match.
    label.SetRichText(false);
    label.SetHorizontalOverflow(content.isMultiLine ? HorizontalOverflow::Wrap
                                                    : HorizontalOverflow::Overflow);
    // The scrolling needs a start at or before the caret. This also brings the start back into a
    // text that has become shorter.
    m_First = std::min(m_First, content.caret);
    content.isMultiLine ? ScrollByLines(label) : ScrollSideways(label);
    label.SetText(ToUtf8(content.text.substr(m_First, m_End - m_First)));
}

// Moves the start on until the caret fits, then back while the whole rest of the text fits, and
// then extends the end. With units 10 wide, a width of 50 and 12 units, a caret at 8 moves the
// window from 0 to 3..8. If the text shrinks to 6 units with the caret at 6, the window becomes
// 1..6, leaving no unused room.
void InputView::ScrollSideways(const Text& label) {
    const TextLayout layout = label.LayOut(ToUtf8(m_Content.text));
    const int size = static_cast<int>(m_Content.text.size());
    const auto fits = [&](int first, int end) {
        return layout.GetCaretPosition(end).x - layout.GetCaretPosition(first).x <=
               label.GetRect().width;
    };
    while (m_First < m_Content.caret && !fits(m_First, m_Content.caret)) ++m_First;
    while (m_First > 0 && fits(m_First - 1, size)) --m_First;
    // Half a surrogate pair cannot be converted to UTF-8. Moving on instead of back keeps the
    // window within the width.
    if (m_First < size && IsTrailSurrogate(m_Content.text[m_First])) ++m_First;
    m_End = std::max(m_First, m_Content.caret);
    while (m_End < size && fits(m_First, m_End + 1)) ++m_End;
    if (m_End > m_First && m_End < size && IsTrailSurrogate(m_Content.text[m_End])) --m_End;
}

void InputView::ScrollByLines(const Text& label) {
    const TextLayout layout = label.LayOut(ToUtf8(m_Content.text));
    const auto lines = layout.GetLines();
    const int final = static_cast<int>(lines.size()) - 1;
    const auto fits = [&](int first, int last) {
        return lines[first].GetTop() - lines[last].GetBottom() <= label.GetRect().height;
    };
    int first = layout.GetLineAt(m_First);
    // Starting from the caret's line keeps it in view, since the end never moves back from here.
    int last = layout.GetLineAt(m_Content.caret);
    while (first < last && !fits(first, last)) ++first;
    while (first > 0 && fits(first - 1, final)) --first;
    while (last < final && fits(first, last + 1)) ++last;
    m_First = lines[first].start;
    m_End = lines[last].end;
    // A closing line feed would add an empty line that has no room.
    if (last < final && m_Content.text[m_End - 1] == u'\n') --m_End;
}

void InputView::ShowMarks(Text& label, bool isCaretLit, Color selectionColor) {
    const TextLayout layout = label.LayOut(label.GetText());
    // Either value may lie outside the label's text. With a start of 3, a caret at 8 and an anchor
    // at 1 they become 5 and -2, and `Cover` cuts the range to 0..5.
    const int caret = m_Content.caret - m_First;
    const int anchor = m_Content.anchor - m_First;
    std::vector<Caret::Mark> marks;
    for (Rect rect : Cover(layout, std::min(caret, anchor), std::max(caret, anchor))) {
        if (m_Content.isComposing) rect.height = kUnderlineHeight;
        marks.push_back({rect, m_Content.isComposing ? label.GetColor() : selectionColor});
    }
    // A selection hides the caret, but a composition shows it along with its underline.
    if (isCaretLit && (caret == anchor || m_Content.isComposing)) {
        const TextLayout::Line& line = layout.GetLines()[layout.GetLineAt(caret)];
        const float x = layout.GetCaretPosition(caret).x;
        marks.push_back({Rect::FromMinMax({x, line.GetBottom()}, {x + kCaretWidth, line.GetTop()}),
                         label.GetColor()});
    }
    GetCaret(label).SetMarks(marks);
}

void InputView::HideMarks() {
    if (m_Caret) Destroy(m_Caret->GetNode());
    m_Caret = nullptr;
}

Caret& InputView::GetCaret(Text& label) {
    if (!m_Caret) {
        const Ref<SceneNode> node = SceneNode::Create("Caret", &label.GetTransform());
        node->SetLayer(label.GetNode().GetLayer());
        m_Caret = node->AddComponent<Caret>();
        // Keeps the caret from catching the pointer in front of the field.
        m_Caret->SetRaycastTarget(false);
    }
    // The caret's node fills the label and shares its pivot, so rectangles in the label's space
    // fit without conversion. It is set each time because the label's pivot may change.
    m_Caret->GetTransform().SetPlacement({.anchorMin = {0, 0},
                                          .anchorMax = {1, 1},
                                          .pivot = label.GetTransform().GetPivot(),
                                          .sizeDelta = {0, 0}});
    return *m_Caret;
}

// The result may lie outside the text, such as -2 when the view starts at 0. `TextEditor::MoveTo`
// clamps it.
int InputView::FindPosition(const Text& label, Vector2 point) const {
    const Rect rect = label.GetRect();
    const bool isBefore = m_Content.isMultiLine ? point.y > rect.YMax() : point.x < rect.x;
    const bool isAfter = m_Content.isMultiLine ? point.y < rect.y : point.x > rect.XMax();
    // Two units, so that the step clears a surrogate pair.
    constexpr int kStep = 2;
    if (isBefore) return m_First - kStep;
    if (isAfter) return m_End + kStep;
    return m_First + label.LayOut(label.GetText()).FindCaretIndex(point);
}

int InputView::FindPositionInNextLine(const Text& label, int direction) const {
    // The next line may be out of view, so the whole text is laid out. Above the first line the
    // answer is the text's start, and below the last its end.
    const TextLayout layout = label.LayOut(ToUtf8(m_Content.text));
    const int line = layout.GetLineAt(m_Content.caret) + direction;
    if (line < 0) return 0;
    if (line >= std::ssize(layout.GetLines())) return static_cast<int>(m_Content.text.size());
    return layout.FindCaretIndex(
        {layout.GetCaretPosition(m_Content.caret).x, layout.GetLines()[line].baseline});
}

}  // namespace engine
