/*
 * Lets scripts drop the dropdown's listeners, and drops them after the engine's own destroy step.
 */
#include "ui/widgets/controls/XDropDown.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XDropDown::Describe(engine::TypeBuilder<XDropDown>& type) {
    type.Method<&XDropDown::ClearEvent>("ClearEvent");
}

void XDropDown::OnDestroy() {
    Dropdown::OnDestroy();
    ClearEvent();
}

}  // namespace xgame::XGUI
