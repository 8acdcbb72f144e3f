#pragma once

#include "engine/base/Ref.h"
#include "fight/agents/EntityAgent.h"
#include "fight/agents/EtTriggerAgent.h"

namespace xgame::fight {

/// Holds the entity's trigger agent, a component on the entity's node, in its table of agents,
/// and steps it while it is armed.
class TriggerLink final : public EntityAgent {
public:
    explicit TriggerLink(EtTriggerAgent& trigger) : m_Trigger(&trigger) {}

    /// Null once the component is destroyed.
    EtTriggerAgent* Get() const { return m_Trigger.Get(); }

    void Step(const FrameTime& frame) override;
    void OnEntityReset() override;
    void OnEntityRelease() override;

private:
    engine::Ref<EtTriggerAgent> m_Trigger;
};

}  // namespace xgame::fight
