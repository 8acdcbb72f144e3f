/*
 * Switches its node off on starting and books DelayFunc to switch it back on; scripts may call
 * DelayFunc earlier.
 */
#include "scene/dressing/Delay.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void Delay::Describe(engine::TypeBuilder<Delay>& type) {
    type.Stored<&Delay::m_DelayTime>("delayTime").Method<&Delay::DelayFunc>("DelayFunc");
}

void Delay::OnStart() {
    GetNode().SetActive(false);
    CallAfter(m_DelayTime, {this, &Delay::DelayFunc});
}

void Delay::DelayFunc() {
    GetNode().SetActive(true);
}

}  // namespace xgame
