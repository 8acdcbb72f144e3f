#include "fight/agents/FightStandTT.h"

#include "engine/animation/Animator.h"

namespace xgame {

void FightStandTT::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
    for (const char* name : {"cross", "next", "continue", "isRevive"}) animator.SetBool(name, false);
}

}  // namespace xgame
