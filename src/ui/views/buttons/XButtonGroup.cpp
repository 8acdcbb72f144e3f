/*
 * Keeps the list of a group's registered buttons and deselects the others when one reports itself
 * selected. That report comes from `XButton::SetSelected`, and the deselections go back through
 * the same method, which does not report them in turn.
 */
#include "ui/views/buttons/XButtonGroup.h"

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"
#include "ui/views/buttons/XButton.h"

namespace xgame::XGUI {

void XButtonGroup::Describe(engine::TypeBuilder<XButtonGroup>& type) {
    type.Method<&XButtonGroup::RegisterToggle>("RegisterToggle(button)")
        .Method<&XButtonGroup::UnregisterToggle>("UnregisterToggle(button)")
        .Method<&XButtonGroup::NotifyToggleOn>("NotifyToggleOn(button)")
        .Method<&XButtonGroup::AnyTogglesOn>("AnyTogglesOn")
        .Method<&XButtonGroup::ActiveToggles>("ActiveToggles")
        .Method<&XButtonGroup::SetAllTogglesOff>("SetAllTogglesOff");
}

void XButtonGroup::RegisterToggle(XButton& button) {
    // A button that registers twice is still held once.
    if (!m_Buttons.Contains(&button)) m_Buttons.Add(&button);
}

void XButtonGroup::UnregisterToggle(const engine::Ref<XButton>& button) {
    m_Buttons.Remove(button);
}

void XButtonGroup::NotifyToggleOn(XButton* button) {
    // Checked before any button changes, so a refused call leaves the selection as it was.
    if (!button || !m_Buttons.Contains(button)) {
        throw std::invalid_argument(engine::Format("XButton {0} is not part of XButtonGroup {1}",
                                                   button ? button->GetName() : "", GetName()));
    }
    DeselectAllBut(button);
}

std::vector<engine::Ref<XButton>> XButtonGroup::ActiveToggles() const {
    std::vector<engine::Ref<XButton>> selected;
    for (const auto button : m_Buttons) {
        if (button && button->IsSelected()) selected.push_back(button);
    }
    return selected;
}

void XButtonGroup::DeselectAllBut(const XButton* kept) {
    for (const auto button : m_Buttons) {
        // Deselecting switches scene nodes, which may disable a button and so unregister it during
        // the walk; `button` is therefore a copy of the entry. No `onSelect` follows, since
        // `SetSelected` raises it only for true.
        if (button && &*button != kept) button->SetSelected(false, true);
    }
}

}  // namespace xgame::XGUI
