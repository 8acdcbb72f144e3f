#pragma once

#include <string>

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/controls/input/InputContent.h"
#include "engine/canvas/controls/input/InputView.h"
#include "engine/canvas/controls/input/TextEditor.h"

namespace engine {

struct Keystroke;

/// A text that the player edits while the field has the focus. Positions and lengths count UTF-16
/// units. Typed, pasted and assigned text all pass the same checks.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public DragHandler,
                   public SubmitHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int GetCaretPosition() const { return m_Editor.GetCaret(); }
    void SetCaretPosition(int position) { m_Editor.MoveTo(position); }
    std::string GetSelectedText() const;
    void SelectAll() { m_Editor.SelectAll(); }

    bool IsFocused() const { return m_IsFocused; }
    /// Selects the field and takes the keyboard.
    void Focus();
    /// Gives the keyboard up, and reports the end of the edit.
    void Unfocus();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    /// The field sets its string, and switches its rich text off.
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<Graphic> placeholder;
    InputContent contentType = InputContent::Standard;
    /// 0 for none.
    int characterLimit = 0;
    /// Whether Return makes a new line instead of ending the edit.
    bool multiLine = false;
    bool readOnly = false;
    Color selectionColor = {0.66f, 0.81f, 1, 0.5f};

    Callback<void(const std::string& text)> onValueChanged;
    Callback<void(const std::string& text)> onEndEdit;
    /// Takes the place of the content type's check. It returns the code point to insert, or 0.
    Callback<int(const std::string& text, int position, int codePoint)> onValidateInput;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void OnStoredFieldsRead();
    /// Puts what passes the checks in place of the selection.
    void Insert(TextEditor& editor, std::string_view text) const;
    char32_t Validate(const TextEditor& editor, char32_t character) const;
    void TakeKeystrokes();
    void Type(const Keystroke& keystroke);
    void PressShortcut(const Keystroke& keystroke);
    void PressKey(const Keystroke& keystroke);
    void MoveCaretTo(const PointerEvent& event, bool select);
    void ReportChange();
    InputView::Content GetContent() const;
    void ShowText();
    void ClaimKeyboard() const;

    std::string m_Text;

    TextEditor m_Editor;
    InputView m_View;
    /// What Escape brings back.
    std::string m_TextAtFocus;
    bool m_IsFocused = false;
    /// The last frame whose keystrokes are dealt with.
    int m_TypedFrame = 0;
    double m_BlinkStart = 0;
    /// What the label was last filled for; nothing else needs watching without the focus.
    Vector2 m_ShownSize;
    InputContent m_ShownType = InputContent::Standard;
};

}  // namespace engine
