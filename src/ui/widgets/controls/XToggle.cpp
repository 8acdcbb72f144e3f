/*
 * Drops the listeners after the engine's own teardown, through the same ClearEvent that scripts
 * can call.
 */
#include "ui/widgets/controls/XToggle.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XToggle::Describe(engine::TypeBuilder<XToggle>& type) {
    type.Method<&XToggle::ClearEvent>("ClearEvent");
}

void XToggle::OnDestroy() {
    Toggle::OnDestroy();
    ClearEvent();
}

}  // namespace xgame::XGUI
