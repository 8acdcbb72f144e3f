/*
 * Turns its own node off and straight on again in OnStart.
 */
#include "ui/widgets/tweens/AnimationActiveStart.h"

#include "engine/world/SceneNode.h"

namespace xgame {

void AnimationActiveStart::OnStart() {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

}  // namespace xgame
