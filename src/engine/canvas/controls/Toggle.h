#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    /// The check mark, which shows while the toggle is on.
    const Ref<Graphic>& GetGraphic() const { return m_Graphic; }
    void SetGraphic(const Ref<Graphic>& graphic);
    const Ref<ToggleGroup>& GetGroup() const { return m_Group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(PointerEvent& event) override;

    /// How long the check mark takes to come or go, in unscaled seconds.
    float fadeDuration = 0.1f;
    Callback<void(bool isOn)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool isOn, bool notify);
    void JoinGroup();
    void ShowMark(float seconds);

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

}  // namespace engine
