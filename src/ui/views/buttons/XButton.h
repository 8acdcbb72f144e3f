#pragma once

#include <optional>
#include <string>

#include "core/timers/TimerManager.h"
#include "engine/canvas/controls/Button.h"
#include "ui/views/XIEvent.h"

namespace engine {
class Text;
}

namespace xgame::XGUI {

class XButtonGroup;
class XHotSpot;
class XImage;

/// A button with a caption and a selected state, which a group can make exclusive.
class XButton : public engine::Button, public XIEvent {
public:
    enum class ToggleTransition { None, Fade };
    static constexpr engine::Enumerator<ToggleTransition> kToggleTransitionNames[] = {
        {"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}};

    static void Describe(engine::TypeBuilder<XButton>& type);

    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool value) { SetSelected(value, true); }
    /// Raises `onSelect` only when an active button in a group becomes selected.
    void SetSelected(bool value, bool sendCallback);
    void SetSelectedGraphic(const engine::Ref<engine::Graphic>& graphic);
    const engine::Ref<XButtonGroup>& GetGroup() const { return m_Group; }
    void SetGroup(const engine::Ref<XButtonGroup>& group);

    /// The content of `labelText`, which defaults to the text on the child named "Text".
    std::optional<std::string> GetLabel();
    void SetLabel(const std::optional<std::string>& label);
    /// That of `BtnImage`, which defaults to the node's own image.
    std::optional<std::string> GetSpriteAssetName();
    void SetSpriteAssetName(const std::optional<std::string>& assetName);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void ClearEvent() override;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// Without it, a click raises `onSelect` and selects nothing.
    bool enableSelect = true;
    engine::Ref<engine::SceneNode> selectedSceneNode;
    engine::Ref<engine::Text> labelText;
    engine::Ref<XImage> btnImage;
    engine::Ref<XHotSpot> hotSpot;
    engine::Callback<void()> onSelect;
    engine::Callback<void()> onPointDown;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float kFadeSeconds = 0.1f;

    bool FindLabel();
    bool FindImage();
    void PlayEffect(bool instantly);
    void StartCoolDown();
    void EndCoolDown();

    engine::Ref<engine::Graphic> m_SelectedGraphic;
    engine::Ref<engine::SceneNode> m_NormalSceneNode;
    bool m_IsSelected = false;
    engine::Ref<XButtonGroup> m_Group;
    bool m_IsHasCD = false;
    float m_CDSecond = 0.2f;
    /// Clicks are ignored while it runs.
    int m_CoolDownTimer = TimerManager::kNoTimer;
};

}  // namespace xgame::XGUI
