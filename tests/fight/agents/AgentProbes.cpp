/*
 * Lets scripts make an entity's agents, run the late frame calls by hand and count pooled objects.
 * The functions keep no state of their own: they work on the shared MapFtingPro, FightLateFrame
 * and GopManager instances, so what one script call leaves there is seen by the next.
 */
#include "AgentProbes.h"

#include "assets/pools/GopManager.h"
#include "core/fight/FightCallUtil.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/WorldMarshal.h"
#include "fight/MapFtingPro.h"
#include "fight/agents/EtAnimAgent.h"
#include "fight/agents/EtAvatarAnimAgent.h"

namespace test {

using namespace xgame::fight;

void AgentProbes::Describe(engine::TypeBuilder<AgentProbes>& type) {
    type.Function<&AvatarAgent>("AvatarAgent(parent, entityType)")
        .Function<&AnimAgent>("AnimAgent")
        .Function<&LateFrame>("LateFrame(deltaTime, time)")
        .Function<&Parked>("Parked(name)");
}

std::shared_ptr<EtAvatarAnimAgent> AgentProbes::AvatarAgent(
    const engine::Ref<engine::Transform>& parent, int entityType) {
    // The context comes from the running fight, whereas AnimAgent() below makes its agent without
    // one.
    return EtAvatarAnimAgent::Create(xgame::fight::MapFtingPro::Instance().GetContext(), parent,
                                     entityType);
}

std::shared_ptr<EtAnimAgent> AgentProbes::AnimAgent() {
    return std::make_shared<EtAnimAgent>();
}

void AgentProbes::LateFrame(float deltaTime, float time) {
    xgame::XGame::Fight::Util::FightLateFrame::Instance().Update(deltaTime, time);
}

int AgentProbes::Parked(const std::string& name) {
    xgame::GopManager* pools = xgame::GopManager::Instance();
    xgame::SceneNodePool* pool = pools ? pools->Get(xgame::GopManager::Empty) : nullptr;
    // No manager, no "Empty" pool and an unknown name all give 0, and looking a name up with find
    // adds no entry for it.
    if (!pool) return 0;
    const auto& parked = pool->GetPoolMap();
    const auto found = parked.find(name);
    return found != parked.end() ? static_cast<int>(found->second->size()) : 0;
}

}  // namespace test
