#include "fight/agents/FightStandTT.h"

#include "engine/animation/Animator.h"

namespace xgame::fight {
namespace {

/// The switches by which a fight chains its moves.
constexpr const char* kFollowUps[] = {"cross", "next", "continue", "isRevive"};

}  // namespace

void FightStandTT::OnStateEnter(engine::Animator& animator, const engine::AnimatorState&) {
    for (const char* name : kFollowUps) animator.SetBool(name, false);
}

}  // namespace xgame::fight
