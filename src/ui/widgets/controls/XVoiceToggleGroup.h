#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace xgame::XGUI {

class XVoiceToggle;

/// The toggles below one node, of which at most one is on.
class XVoiceToggleGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XVoiceToggleGroup>& type);

    /// Switches `toggle` over and every other toggle off.
    void NotifyToggleOn(const engine::Ref<XVoiceToggle>& toggle);
    void AddToggle(const engine::Ref<XVoiceToggle>& toggle);

    /// The toggles join again when they are next enabled.
    void OnDisable() override { m_Toggles.clear(); }

private:
    std::vector<engine::Ref<XVoiceToggle>> m_Toggles;
};

}  // namespace xgame::XGUI
