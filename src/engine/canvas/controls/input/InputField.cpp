/*
 * Runs a text field from focus to end of edit. m_Editor holds the UTF-16 text with caret and
 * selection, m_Text the UTF-8 text given to callers, and m_View draws into textComponent. While
 * focused, OnFrame types the frame's keystrokes, and OnLateFrame redraws the text, blinks the
 * caret and renews the keyboard's input area. Focus and Unfocus open and close this span, and
 * onEndEdit is called once at its close.
 */
#include "engine/canvas/controls/input/InputField.h"

#include <cmath>

#include "engine/base/Utf16.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

// A whole blink: the caret shows for the first half, 0.55 seconds, and is hidden for the second.
constexpr double kBlinkSeconds = 1.1;

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.StoredProperty<&InputField::m_Text, &InputField::GetText, &InputField::SetText>("text")
        .StoredField<&InputField::textComponent>("textComponent")
        .StoredField<&InputField::placeholder>("placeholder")
        .StoredField<&InputField::contentType>("contentType")
        .StoredField<&InputField::characterLimit>("characterLimit")
        .StoredField<&InputField::multiLine>("multiLine")
        .StoredField<&InputField::readOnly>("readOnly")
        .StoredField<&InputField::selectionColor>("selectionColor")
        .AfterRead<&InputField::OnStoredFieldsRead>()
        .Property<&InputField::GetCaretPosition, &InputField::SetCaretPosition>("caretPosition")
        .Property<&InputField::GetSelectedText>("selectedText")
        .Property<&InputField::IsFocused>("isFocused")
        .Field<&InputField::onValueChanged>("onValueChanged")
        .Field<&InputField::onEndEdit>("onEndEdit")
        .Field<&InputField::onValidateInput>("onValidateInput")
        .Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify(text)")
        .Method<&InputField::SelectAll>("SelectAll")
        .Method<&InputField::Focus>("Focus")
        .Method<&InputField::Unfocus>("Unfocus")
        .Method<&InputField::OnPointerClick>("OnPointerClick(event)")
        .Method<&InputField::OnDrag>("OnDrag(event)")
        .Method<&InputField::OnSubmit>("OnSubmit(event)");
}

// Loads the editor straight from the stored text, without Insert and without onValueChanged.
void InputField::OnStoredFieldsRead() {
    m_Editor.SetText(ToUtf16(m_Text));
}

void InputField::SetText(const std::string& text) {
    const std::string previous = m_Text;
    SetTextWithoutNotify(text);
    // Compares with the earlier text, not with the argument, because m_Text holds what Insert left
    // in the editor. The handler gets a copy, so setting the text again inside it does not alter
    // its argument.
    if (m_Text != previous) onValueChanged(std::string(m_Text));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    if (text == m_Text) return;
    // Starting from a fresh editor drops the old caret and selection along with the old text.
    TextEditor editor;
    Insert(editor, text);
    m_Editor = std::move(editor);
    m_Text = ToUtf8(m_Editor.GetText());
    ShowText();
}

std::string InputField::GetSelectedText() const {
    return ToUtf8(m_Editor.GetSelection());
}

void InputField::Focus() {
    if (!IsUsable()) return;
    Select();
    // Select can lead back here through OnSelect, and the inner call has then done the work. It
    // may also have run code that put the field out of use.
    if (m_IsFocused || !IsUsable()) return;
    m_IsFocused = true;
    // The key that brought the focus is not typing.
    m_TypedFrame = Time::FrameCount();
    m_BlinkStart = Time::UnscaledNow();
    m_TextAtFocus = m_Text;
    m_Editor.Move(1, TextEditor::Stride::Text, false);
    ClaimKeyboard();
}

// Deselecting, disabling and falling out of use all lead here, and the exchange lets only the
// first call through. The flag is cleared before ShowText so that the caret and any composition
// are left out, and onEndEdit comes last, when the field is already at rest.
void InputField::Unfocus() {
    if (!std::exchange(m_IsFocused, false)) return;
    Input::SetTextInputArea(std::nullopt);
    m_View.HideMarks();
    ShowText();
    onEndEdit(std::string(m_Text));
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!event.IsLeft()) return;
    Focus();
    // Comes after Focus, which moves the caret itself. If the focus was refused, this does
    // nothing.
    MoveCaretTo(event, false);
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (!event.IsLeft()) return;
    Focus();
    // A second click selects everything, but not at the end of a drag, which would lose the
    // selection just dragged.
    if (m_IsFocused && event.clickCount > 1 && !event.dragging) SelectAll();
}

void InputField::OnDrag(PointerEvent& event) {
    if (event.IsLeft()) MoveCaretTo(event, true);
}

void InputField::OnSelect(PointerEvent& event) {
    Selectable::OnSelect(event);
    Focus();
}

void InputField::OnDeselect(PointerEvent& event) {
    Selectable::OnDeselect(event);
    // A press elsewhere is heard before the keys that led up to it in the same frame.
    if (IsUsable()) Guarded([&] { TakeKeystrokes(); });
    // Must follow the keystrokes, which are ignored without the focus.
    Unfocus();
}

void InputField::OnSubmit(PointerEvent&) {
    Focus();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::OnFrame() {
    if (!IsUsable()) Unfocus();
    TakeKeystrokes();
}

// Takes the keystrokes at most once per frame. The frame is noted before the loop, so a handler
// that leads back here cannot type the same keys twice.
void InputField::TakeKeystrokes() {
    if (!m_IsFocused || m_TypedFrame == Time::FrameCount()) return;
    m_TypedFrame = Time::FrameCount();
    for (const Keystroke& keystroke : Input::GetKeystrokes()) {
        // Asked for each keystroke, since one of them may end the focus; the rest are then
        // dropped.
        if (m_IsFocused) Type(keystroke);
    }
}

void InputField::OnLateFrame() {
    if (!textComponent) return;
    // An unfocused field is redrawn only if its size or content type changed. contentType is a
    // plain field, so setting it does not call ShowText.
    const bool isStale =
        m_ShownSize != textComponent->GetRect().Size() || m_ShownType != contentType;
    if (m_IsFocused || isStale) ShowText();
    if (!m_IsFocused) return;
    // With 2.5 seconds since the start, the phase is 2.5 - 2.2 = 0.3 and the caret shows; at 3
    // seconds it is 0.8 and the caret is hidden. Moving the caret by pointer restarts the blink,
    // so it is visible at once.
    const double phase = std::fmod(Time::UnscaledNow() - m_BlinkStart, kBlinkSeconds);
    m_View.ShowMarks(*textComponent, !readOnly && phase < kBlinkSeconds / 2, selectionColor);
    ClaimKeyboard();
}

void InputField::MoveCaretTo(const PointerEvent& event, bool select) {
    if (!m_IsFocused || !textComponent) return;
    if (const auto point = event.GetLocalPoint(textComponent->GetTransform())) {
        m_Editor.MoveTo(m_View.FindPosition(*textComponent, *point), select);
        m_BlinkStart = Time::UnscaledNow();
    }
}

InputView::Content InputField::GetContent() const {
    InputView::Content content = {.text = m_Editor.GetText(), .isMultiLine = multiLine};
    if (m_IsFocused) {
        content.caret = m_Editor.GetCaret();
        content.anchor = m_Editor.GetAnchor();
        content.isComposing = !readOnly && !Input::GetComposition().empty();
    }
    if (content.isComposing) {
        // The composition goes into a copy, so it is seen but reaches neither m_Editor nor m_Text.
        // With "abcd", the caret at 2 and "xy" being composed, the view gets "abxycd" with anchor
        // 2 and caret 4, which bracket the composition.
        TextEditor composed = m_Editor;
        composed.Insert(ToUtf16(Input::GetComposition()));
        content.text = composed.GetText();
        content.caret = composed.GetCaret();
        content.anchor = m_Editor.GetSelectionStart();
    }
    // Done last so that the composition is hidden too. The length stays the same, so caret and
    // anchor still fit.
    if (IsSecret(contentType)) content.text.assign(content.text.size(), u'*');
    return content;
}

void InputField::ShowText() {
    const InputView::Content content = GetContent();
    // Goes by the shown text, so a composition in an empty field already hides the placeholder.
    if (placeholder) placeholder->SetEnabled(content.text.empty());
    if (!textComponent) return;
    m_ShownSize = textComponent->GetRect().Size();
    m_ShownType = contentType;
    m_View.Show(*textComponent, content);
}

// Renewed in each late frame while focused, so the area follows a field or camera that moves.
// Corners 0 and 2 are opposite ones and span the rectangle on the screen.
void InputField::ClaimKeyboard() const {
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetEventCamera() : nullptr;
    const auto corners = GetTransform().GetWorldCorners();
    Input::SetTextInputArea(Rect::FromMinMax(ScreenSpace::FromWorldPoint(corners[0], camera),
                                             ScreenSpace::FromWorldPoint(corners[2], camera)));
}

}  // namespace engine
