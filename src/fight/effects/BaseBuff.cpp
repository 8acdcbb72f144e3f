#include "fight/effects/BaseBuff.h"

#include "assets/pools/GopManager.h"
#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "fight/MapFtingPro.h"

namespace xgame::XGame::Fight {

void BaseBuff::Describe(engine::TypeBuilder<BaseBuff>& type) {
    type.Constructor<>()
        .Method<&BaseBuff::InitByLua>("InitByLua(belType)")
        .Property<&BaseBuff::mtransfrom>("transfrom");
}

void BaseBuff::Live(bool) {
    FreshQuality();
    if (sceneNode) sceneNode->SetActive(true);
}

void BaseBuff::Dead() {
    if (!mtransfrom) return;
    EngineExtension::SetParentOEx(*mtransfrom, Mapfting::MapFtingPro::Instance().GetBuffDead());
    if (sceneNode) sceneNode->SetActive(false);
}

std::string BaseBuff::GetPoolName(int) const {
    return GopManager::Effect;
}

}  // namespace xgame::XGame::Fight
