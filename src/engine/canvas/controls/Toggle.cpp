/*
 * Keeps an on/off value, fades the check mark to match and settles the value with an optional
 * group. Clicks, submits and setters end in Set, which may be overruled by the group before it
 * shows and reports the change. Only enabled toggles are in the group's list: OnEnable and
 * SetGroup add them, OnDisable takes them out.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/canvas/controls/ToggleGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.StoredProperty<&Toggle::m_IsOn, &Toggle::IsOn, &Toggle::SetIsOn>("isOn")
        .StoredProperty<&Toggle::m_Graphic, &Toggle::GetGraphic, &Toggle::SetGraphic>("graphic")
        .StoredProperty<&Toggle::m_Group, &Toggle::GetGroup, &Toggle::SetGroup>("group")
        .StoredField<&Toggle::fadeDuration>("fadeDuration")
        .Field<&Toggle::onValueChanged>("onValueChanged")
        .Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify(isOn)")
        .Method<&Toggle::OnPointerClick>("OnPointerClick(event)")
        .Method<&Toggle::OnSubmit>("OnSubmit(event)");
}

void Toggle::SetGraphic(const Ref<Graphic>& graphic) {
    m_Graphic = graphic;
    ShowMark(0);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (m_Group) std::erase(m_Group->m_Toggles, this);
    m_Group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.IsLeft() && IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(PointerEvent&) {
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    JoinGroup();
}

// m_IsOn is kept, so a toggle that was on rejoins as on, and JoinGroup then switches the others
// off.
void Toggle::OnDisable() {
    if (m_Group) std::erase(m_Group->m_Toggles, this);
    Selectable::OnDisable();
}

void Toggle::Set(bool isOn, bool notify) {
    if (m_IsOn == isOn) return;
    // Written before the group is asked, because GetActiveToggle reads it.
    m_IsOn = isOn;
    if (m_Group && m_Group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last one that is on is undone here, and the return below leaves the
        // mark and the listeners alone.
        if (!m_Group->allowSwitchOff && !m_Group->GetActiveToggle()) m_IsOn = true;
        if (m_IsOn != isOn) return;
        if (isOn) m_Group->SwitchOffAllBut(this, notify);
    }
    ShowMark(fadeDuration);
    // Handlers run by SwitchOffAllBut may have switched this toggle back, in which case the older
    // change is not reported.
    if (notify && m_IsOn == isOn) onValueChanged(isOn);
}

void Toggle::JoinGroup() {
    if (!m_Group) return;
    m_Group->m_Toggles.emplace_back(this);
    if (m_IsOn && m_Group->IsEnabled()) m_Group->SwitchOffAllBut(this, true);
}

void Toggle::ShowMark(float seconds) {
    if (m_Graphic) m_Graphic->CrossFadeAlpha(m_IsOn ? 1 : 0, seconds);
}

}  // namespace engine
