#pragma once

#include <vector>

#include "engine/base/WalkList.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

class XButton;

/// Keeps at most one of its buttons selected. A button is registered while it is enabled.
class XButtonGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XButtonGroup>& type);

    void RegisterToggle(XButton& button);
    void UnregisterToggle(const engine::Ref<XButton>& button);
    /// Deselects the others. Throws unless `button` is registered.
    void NotifyToggleOn(XButton* button);
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    std::vector<engine::Ref<XButton>> ActiveToggles() const;
    void SetAllTogglesOff() { DeselectAllBut(nullptr); }

private:
    void DeselectAllBut(const XButton* kept);

    engine::WalkList<engine::Ref<XButton>> m_Buttons;
};

}  // namespace xgame::XGUI
