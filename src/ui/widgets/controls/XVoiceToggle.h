#pragma once

#include "engine/world/Component.h"

namespace xgame::XGUI {

class XVoiceToggleGroup;

/// A radio-style toggle that can also be switched off, so that its group may have none on.
class XVoiceToggle : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XVoiceToggle>& type);

    bool IsOn() const { return isOn; }
    const engine::Ref<XVoiceToggleGroup>& GetGroup() const { return group; }
    /// Switches this one over and the rest of the group off. Scripts and templates call it.
    void ChageValue();
    // Both report, even when the value stays.
    void SwitchOn() { Switch(true); }
    void SwitchOff() { Switch(false); }

    using OnValueChangeEvent = engine::Callback<void()>;
    OnValueChangeEvent onValueChange;
    bool isOn = false;
    engine::Ref<XVoiceToggleGroup> group;

    void OnEnable() override;
    void OnDisable() override { onValueChange.Clear(); }

private:
    void Switch(bool on);
};

}  // namespace xgame::XGUI
