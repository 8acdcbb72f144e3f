#include "scene/triggers/PlayEffectTrigger.h"

#include <utility>

#include "engine/script/TypeBuilder.h"

namespace xgame {

void PlayEffectTrigger::Describe(engine::TypeBuilder<PlayEffectTrigger>& type) {
    type.Stored<&PlayEffectTrigger::m_AssetName>("assetName")
        .Stored<&PlayEffectTrigger::m_CurState>("curState");
}

void PlayEffectTrigger::Execute(TriggerMode mode, engine::Collider& other) {
    m_CurState = mode;
    Trigger::Execute(mode, other);
    m_BolTween = true;
}

// In the frame step after the use, so that the player's trigger agent has seen the gate first.
void PlayEffectTrigger::OnFrame() {
    if (std::exchange(m_BolTween, false)) Dead();
}

}  // namespace xgame
