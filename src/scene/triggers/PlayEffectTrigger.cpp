#include "scene/triggers/PlayEffectTrigger.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void PlayEffectTrigger::Describe(engine::TypeBuilder<PlayEffectTrigger>& type) {
    type.Stored<&PlayEffectTrigger::m_AssetName>("assetName")
        .Stored<&PlayEffectTrigger::m_CurState>("curState");
}

void PlayEffectTrigger::Execute(TriggerMode mode, engine::Collider& other) {
    m_CurState = mode;
    Trigger::Execute(mode, other);
    if (m_Finish.IsDone()) m_Finish = StartRoutine(Finish());
}

engine::Routine PlayEffectTrigger::Finish() {
    co_await engine::NextFrame();
    Dead();
}

}  // namespace xgame
