#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace xgame::fight {

/// Clears the fight's follow-up switches when a fighter comes back to its stand: entering the
/// state sets the animator's bools "cross", "next", "continue" and "isRevive" to false.
class FightStandTT final : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state) override;
};

}  // namespace xgame::fight
