#pragma once

#include "engine/canvas/controls/Toggle.h"

namespace xgame::XGUI {

/// The engine's toggle, whose listeners go when it is destroyed or when a script asks.
class XToggle : public engine::Toggle {
public:
    static void Describe(engine::TypeBuilder<XToggle>& type);

    void ClearEvent() { onValueChanged.Clear(); }

protected:
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
