/*
 * Passes the entity's step, reset and release on to its trigger component, and does nothing once
 * that component is destroyed.
 */
#include "fight/entity/TriggerLink.h"

namespace xgame::fight {

void TriggerLink::Step(const FrameTime& /*frame*/) {
    const engine::Ref<EtTriggerAgent> trigger = m_Trigger;
    if (trigger && trigger->trigger) trigger->UpdateEx();
}

void TriggerLink::OnEntityReset() {
    if (const engine::Ref<EtTriggerAgent> trigger = m_Trigger) trigger->ResetTrigger();
}

void TriggerLink::OnEntityRelease() {
    const engine::Ref<EtTriggerAgent> trigger = m_Trigger;
    if (!trigger) return;
    // Unlike a reset, a release first drops the enter callbacks.
    trigger->getTriggerEnter.Clear();
    trigger->ResetTrigger();
}

}  // namespace xgame::fight
