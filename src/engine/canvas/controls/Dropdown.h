#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Selectable.h"

namespace engine {

class Canvas;
class Text;

/// Shows the chosen one of its options, and on a click a list to choose from.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    /// The index of the chosen option, from 0. It is clamped.
    int GetValue() const { return m_Value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    std::vector<std::string> GetOptions() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }
    const Ref<Text>& GetCaptionText() const { return m_CaptionText; }
    void SetCaptionText(const Ref<Text>& text);

    bool IsExpanded() const { return !!m_List; }
    /// Opens the list above everything else. Throws when the list's template is unfit.
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    /// An inactive node that is cloned to make the list. Somewhere below it is one toggle with a
    /// text, which is repeated for each option; the toggle's parent grows to hold them.
    Ref<Transform> listTemplate;
    Callback<void(int value)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneNode> CloneListTemplate() const;
    void FillList();
    void ScrollToValue();
    void AddItem(SceneNode& model, int index, float top);
    void KeepListOnScreen(const Transform& screen);
    void AddBlocker(Transform& screen);

    int m_Value = 0;
    std::vector<std::string> m_Options;
    Ref<Text> m_CaptionText;

    Ref<SceneNode> m_List;
    /// Covers the screen behind the list, and closes it when clicked.
    Ref<SceneNode> m_Blocker;
};

}  // namespace engine
