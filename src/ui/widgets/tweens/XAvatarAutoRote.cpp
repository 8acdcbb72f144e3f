/*
 * Turns the node a little each frame, scaled by frame time, so that 20 degrees a second is 1
 * degree over 0.05 seconds.
 */
#include "ui/widgets/tweens/XAvatarAutoRote.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XAvatarAutoRote::Describe(engine::TypeBuilder<XAvatarAutoRote>& type) {
    type.StoredField<&XAvatarAutoRote::speed>("speed");
}

void XAvatarAutoRote::OnFrame() {
    GetTransform().Rotate({0, speed * engine::Time::Delta(), 0});
}

}  // namespace xgame::XGUI
