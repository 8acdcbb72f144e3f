/*
 * Keeps the list of joined toggles and, when one is chosen, walks it to switch each member. Null
 * and repeated toggles are not added, and a toggle outside the list is not switched itself.
 */
#include "ui/widgets/controls/XVoiceToggleGroup.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"
#include "ui/widgets/controls/XVoiceToggle.h"

namespace xgame::XGUI {

void XVoiceToggleGroup::Describe(engine::TypeBuilder<XVoiceToggleGroup>& type) {
    type.Method<&XVoiceToggleGroup::NotifyToggleOn>("NotifyToggleOn(toggle)")
        .Method<&XVoiceToggleGroup::AddToggle>("AddToggle(toggle)")
        .Method<&XVoiceToggleGroup::OnDisable>("OnDisable");
}

void XVoiceToggleGroup::NotifyToggleOn(const engine::Ref<XVoiceToggle>& toggle) {
    // A copy, since the listeners may enable, disable or destroy toggles of the group.
    const std::vector<engine::Ref<XVoiceToggle>> toggles = m_Toggles;
    for (const auto& each : toggles) {
        if (!each) continue;
        // With A on and B off, choosing B turns A off and B on; choosing B again turns both off.
        if (each == toggle && !each->IsOn()) {
            each->SwitchOn();
        } else {
            each->SwitchOff();
        }
    }
}

void XVoiceToggleGroup::AddToggle(const engine::Ref<XVoiceToggle>& toggle) {
    if (toggle && std::ranges::find(m_Toggles, toggle) == m_Toggles.end()) {
        m_Toggles.push_back(toggle);
    }
}

}  // namespace xgame::XGUI
