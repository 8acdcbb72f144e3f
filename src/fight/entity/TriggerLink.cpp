#include "fight/entity/TriggerLink.h"

#include "engine/world/Transform.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/entity/GameEntity.h"

namespace xgame::fight {

TriggerLink::TriggerLink(EtTriggerAgent& trigger, std::weak_ptr<const GameEntity> entity)
    : m_Trigger(&trigger), m_Entity(std::move(entity)) {}

void TriggerLink::Step(const FrameTime& /*frame*/) {
    const engine::Ref<EtTriggerAgent> trigger = m_Trigger;
    if (!trigger) return;
    if (const std::shared_ptr<const GameEntity> entity = m_Entity.lock()) {
        if (const auto& bounds = entity->GetAgents().Find<ETBoundAgent>()) {
            trigger->inScnece = bounds->IsInScreen();
        }
    }
    if (trigger->trigger) trigger->UpdateEx();
}

void TriggerLink::OnEntityReset() {
    if (const engine::Ref<EtTriggerAgent> trigger = m_Trigger) trigger->ResetTrigger();
}

void TriggerLink::OnEntityRelease() {
    const engine::Ref<EtTriggerAgent> trigger = m_Trigger;
    if (!trigger) return;
    trigger->getTriggerEnter.Clear();
    trigger->ResetTrigger();
}

}  // namespace xgame::fight
