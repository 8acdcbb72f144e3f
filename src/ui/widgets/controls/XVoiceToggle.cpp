#include "ui/widgets/controls/XVoiceToggle.h"

#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/widgets/controls/XVoiceToggleGroup.h"

namespace xgame::XGUI {

void XVoiceToggle::Describe(engine::TypeBuilder<XVoiceToggle>& type) {
    type.Stored<&XVoiceToggle::m_IsOn>("m_IsOn")
        .Stored<&XVoiceToggle::m_Group>("m_Group")
        .Field<&XVoiceToggle::m_IsOn>("isOn")
        .Field<&XVoiceToggle::m_Group>("group")
        .Field<&XVoiceToggle::OnValueChange>("OnValueChange")
        .Method<&XVoiceToggle::ChageValue>("ChageValue")
        .Method<&XVoiceToggle::SwitchOff>("SwitchOff")
        .Method<&XVoiceToggle::SwitchOn>("SwitchOn")
        .Method<&XVoiceToggle::OnDisable>("OnDisable");
}

void XVoiceToggle::ChageValue() {
    if (!m_Group) return;
    m_Group->NotifyToggleOn(this);
    // Scripts count on this second report of the chosen toggle.
    OnValueChange();
}

void XVoiceToggle::OnEnable() {
    if (!m_Group) {
        engine::Transform* parent = GetTransform().GetParent();
        if (!parent) return;
        m_Group = &EngineExtension::TryGetComponent<XVoiceToggleGroup>(parent->GetNode());
    }
    m_Group->AddToggle(this);
}

void XVoiceToggle::Switch(bool isOn) {
    m_IsOn = isOn;
    OnValueChange();
}

}  // namespace xgame::XGUI
