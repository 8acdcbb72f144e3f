/*
 * Applies one speed to an animation by overwriting it on each of its states.
 */
#include "fight/assets/MapftingUtil.h"

#include "engine/animation/Animation.h"

namespace xgame::fight {

void MapftingUtil::SetAnimationSpeed(engine::Animation& animation, float speed) {
    for (const auto& state : animation.GetStates()) state->speed = speed;
}

}  // namespace xgame::fight
