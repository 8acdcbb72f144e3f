/*
 * Looks up the local player's node, or null without a slot.
 */
#include "fight/frame/FightContext.h"

#include "engine/world/Transform.h"

namespace xgame::fight {

engine::Transform* FightContext::GetPlayerNode() const {
    return playerNode ? playerNode->Get() : nullptr;
}

}  // namespace xgame::fight
