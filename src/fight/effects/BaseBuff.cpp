/*
 * Shows a buff's effect at the current quality, and parks it inactive when it dies.
 */
#include "fight/effects/BaseBuff.h"

#include "assets/pools/GopManager.h"
#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "fight/frame/FightRoots.h"

namespace xgame::fight {

void BaseBuff::Describe(engine::TypeBuilder<BaseBuff>& type) {
    type.Method<&BaseBuff::InitByLua>("InitByLua(belType)")
        .Property<&BaseBuff::transform>("transfrom");
}

void BaseBuff::Live(bool) {
    // The quality comes first, so the effect appears at the right level.
    FreshQuality();
    if (sceneNode) sceneNode->SetActive(true);
}

void BaseBuff::Dead() {
    if (!transform) return;
    EngineExtension::SetParentOEx(*transform, m_Fight->roots->GetBuffDead());
    if (sceneNode) sceneNode->SetActive(false);
}

// The belong type is ignored, so changing it never sends an instance to another pool.
std::string BaseBuff::GetPoolName(int) const {
    return GopManager::Effect;
}

}  // namespace xgame::fight
