/*
 * Works with Toggle::Set to keep a single toggle on. The newcomer is already on when
 * SwitchOffAllBut runs, so the others find an active toggle and may go off, and their handlers
 * hear of it before the newcomer's.
 */
#include "engine/canvas/controls/ToggleGroup.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.StoredField<&ToggleGroup::allowSwitchOff>("allowSwitchOff")
        .Property<&ToggleGroup::GetActiveToggle>("activeToggle")
        .Method<&ToggleGroup::SetAllTogglesOff>("SetAllTogglesOff");
}

Toggle* ToggleGroup::GetActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, Toggle::Set would put the last toggle back on.
    const bool wasAllowed = std::exchange(allowSwitchOff, true);
    SwitchOffAllBut(nullptr, true);
    allowSwitchOff = wasAllowed;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Loops over a copy, because handlers may enable, disable or regroup toggles and so change
    // m_Toggles.
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        // A handler may have switched yet another one on, which then stays.
        if (kept && !kept->IsOn()) return;
        if (!toggle || toggle == kept) continue;
        Guarded([&] { notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false); });
    }
}

}  // namespace engine
