#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its active toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// The one that is on, if any.
    Toggle* GetActiveToggle() const;
    /// Whatever `allowSwitchOff` says.
    void SetAllTogglesOff();

    /// Whether the toggle that is on can be switched off, leaving none.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
