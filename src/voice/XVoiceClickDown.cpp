/*
 * Exposes the callback to scripts as a field that can be assigned.
 */
#include "voice/XVoiceClickDown.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XVoiceClickDown::Describe(engine::TypeBuilder<XVoiceClickDown>& type) {
    type.Field<&XVoiceClickDown::onEventType>("onEventType");
}

}  // namespace xgame
