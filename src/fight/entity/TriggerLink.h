#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "fight/agents/EntityAgent.h"
#include "fight/agents/EtTriggerAgent.h"

namespace xgame::fight {

class GameEntity;

/// Holds the entity's trigger agent, a component on the entity's node, in its table of agents:
/// gives it the entity's on-screen state and steps it while it is armed.
class TriggerLink final : public EntityAgent {
public:
    TriggerLink(EtTriggerAgent& trigger, std::weak_ptr<const GameEntity> entity);

    /// Null once the component is destroyed.
    EtTriggerAgent* Get() const { return m_Trigger.Get(); }

    void Step(const FrameTime& frame) override;
    void OnEntityReset() override;
    void OnEntityRelease() override;

private:
    engine::Ref<EtTriggerAgent> m_Trigger;
    std::weak_ptr<const GameEntity> m_Entity;
};

}  // namespace xgame::fight
