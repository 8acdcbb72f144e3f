#pragma once

#include "engine/canvas/controls/Dropdown.h"

namespace xgame::XGUI {

/// The engine's dropdown, whose listeners go when it is destroyed or when a script asks.
class XDropDown : public engine::Dropdown {
public:
    static void Describe(engine::TypeBuilder<XDropDown>& type);

    void ClearEvent() { onValueChanged.Clear(); }

protected:
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
