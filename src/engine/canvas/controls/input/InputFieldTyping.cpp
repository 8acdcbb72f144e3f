/*
 * Turns a keystroke into an edit of `m_Editor` and then reports what changed. `Type` sends text to
 * `Insert` and bare keys to `PressShortcut` and `PressKey`, which change the editor and leave
 * `m_Text` alone. `ReportChange` then copies the editor's text to `m_Text` and calls the listeners
 * if the two differed.
 */
#include "engine/base/Utf16.h"
#include "engine/canvas/controls/input/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Input.h"
#include "engine/world/Time.h"

namespace engine {

using Stride = TextEditor::Stride;

// Works one code point at a time, so each check sees the text with the earlier ones in it. The
// first accepted one replaces the selection, and the rest follow at the caret.
void InputField::Insert(TextEditor& editor, std::string_view text) const {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Validate(editor, NextCodePoint(text, offset));
        if (character == 0) continue;
        std::string encoded;
        AppendUtf8(encoded, character);
        const std::u16string units = ToUtf16(encoded);
        // The selection is about to go, so it does not count. With a limit of 5 and two units of
        // "hello" selected, the length is 3 and two more units fit. A surrogate pair needs two
        // free units; the first character without room ends the whole insertion.
        const auto length = std::ssize(editor.GetText()) - std::ssize(editor.GetSelection());
        if (characterLimit > 0 && length + std::ssize(units) > characterLimit) return;
        editor.Insert(units);
    }
}

char32_t InputField::Validate(const TextEditor& editor, char32_t character) const {
    // Runs before the callback, so a pasted tab or carriage return never reaches it.
    if (character < U' ' && !(multiLine && character == U'\n')) return 0;
    const std::u16string_view text = editor.GetText();
    const int start = editor.GetSelectionStart();
    // The text still holds the selection here. A negative answer becomes 0, as it would otherwise
    // turn into a huge code point.
    if (onValidateInput)
        return std::max(0, onValidateInput(ToUtf8(text), start, static_cast<int>(character)));
    const bool isAccepted = AcceptsCharacter(contentType, text.substr(0, start), character,
                                             text.substr(editor.GetSelectionEnd()));
    return isAccepted ? character : 0;
}

void InputField::Type(const Keystroke& keystroke) {
    m_BlinkStart = Time::UnscaledNow();
    if (!keystroke.text.empty()) {
        if (!readOnly) Insert(m_Editor, keystroke.text);
    } else if (Input::GetComposition().empty()) {
        // `PressKey` has to run as well, because Control also widens the stride of the arrows and
        // of the erasing keys.
        if (keystroke.control) PressShortcut(keystroke);
        PressKey(keystroke);
    }
    ReportChange();
}

void InputField::PressShortcut(const Keystroke& keystroke) {
    const KeyCode key = keystroke.key;
    if (key == KeyCode::A) SelectAll();
    if (key == KeyCode::V && !readOnly) Insert(m_Editor, std::string(Input::GetClipboard()));
    // A secret text can be neither copied nor cut, and an empty selection leaves the clipboard as
    // it is.
    if (!m_Editor.HasSelection() || IsSecret(contentType)) return;
    if (key == KeyCode::C || key == KeyCode::X) Input::SetClipboard(GetSelectedText());
    if (key == KeyCode::X && !readOnly) m_Editor.Erase(1, Stride::Character);
}

void InputField::PressKey(const Keystroke& keystroke) {
    const KeyCode key = keystroke.key;
    const Stride stride = keystroke.control ? Stride::Word : Stride::Character;
    switch (key) {
        case KeyCode::Left:
        case KeyCode::Right:
            m_Editor.Move(key == KeyCode::Left ? -1 : 1, stride, keystroke.shift);
            break;
        case KeyCode::Home:
        case KeyCode::End:
            m_Editor.Move(key == KeyCode::Home ? -1 : 1,
                          keystroke.control ? Stride::Text : Stride::Line, keystroke.shift);
            break;
        case KeyCode::Up:
        case KeyCode::Down:
            // The line search reads the content last given to the view, which earlier keystrokes
            // may have outdated.
            ShowText();
            if (!textComponent) break;
            m_Editor.MoveTo(
                m_View.FindPositionInNextLine(*textComponent, key == KeyCode::Up ? -1 : 1),
                keystroke.shift);
            break;
        case KeyCode::Backspace:
        case KeyCode::Delete:
            if (!readOnly) m_Editor.Erase(key == KeyCode::Backspace ? -1 : 1, stride);
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (!multiLine) Unfocus();
            if (multiLine && !readOnly) Insert(m_Editor, "\n");
            break;
        case KeyCode::Escape:
            m_Editor.SetText(ToUtf16(m_TextAtFocus));
            // Listeners hear of the restored text before the edit ends.
            ReportChange();
            Unfocus();
            break;
        default: break;
    }
}

void InputField::ReportChange() {
    const std::string text = ToUtf8(m_Editor.GetText());
    // `m_Text` is new before the listeners run, so a nested call finds no difference and does not
    // report twice.
    if (std::exchange(m_Text, text) != text) onValueChanged(text);
}

}  // namespace engine
