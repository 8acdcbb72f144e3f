/*
 * Sends a change of one toggle through its group, which calls back SwitchOn or SwitchOff on its
 * members; those set the value and report it. A toggle therefore has to join the group, as
 * OnEnable does, before ChageValue can switch it. Without a group ChageValue neither switches nor
 * reports.
 */
#include "ui/widgets/controls/XVoiceToggle.h"

#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/widgets/controls/XVoiceToggleGroup.h"

namespace xgame::XGUI {

void XVoiceToggle::Describe(engine::TypeBuilder<XVoiceToggle>& type) {
    type.Stored<&XVoiceToggle::isOn>("m_IsOn")
        .Stored<&XVoiceToggle::group>("m_Group")
        .Field<&XVoiceToggle::isOn>("isOn")
        .Field<&XVoiceToggle::group>("group")
        .Field<&XVoiceToggle::onValueChange>("OnValueChange")
        .Method<&XVoiceToggle::ChageValue>("ChageValue")
        .Method<&XVoiceToggle::SwitchOff>("SwitchOff")
        .Method<&XVoiceToggle::SwitchOn>("SwitchOn")
        .Method<&XVoiceToggle::OnDisable>("OnDisable");
}

void XVoiceToggle::ChageValue() {
    if (!group) return;
    group->NotifyToggleOn(this);
    // Scripts count on this second report of the chosen toggle.
    onValueChange();
}

void XVoiceToggle::OnEnable() {
    if (!group) {
        engine::Transform* parent = GetTransform().GetParent();
        if (!parent) return;
        group = &EngineExtension::TryGetComponent<XVoiceToggleGroup>(parent->GetNode());
    }
    // Joining at each enable is needed because the group empties its list when disabled; AddToggle
    // ignores a toggle already listed.
    group->AddToggle(this);
}

void XVoiceToggle::Switch(bool on) {
    isOn = on;
    onValueChange();
}

}  // namespace xgame::XGUI
