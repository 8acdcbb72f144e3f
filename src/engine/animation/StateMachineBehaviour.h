#pragma once

#include "engine/base/Asset.h"

namespace engine {

class Animator;
struct AnimatorState;

/// Something a controller's state does to the animator that plays it, as it enters and leaves
/// the state: a state's "behaviours" in its ".controller" file, made by their "type" with their
/// stored fields. One behaviour serves every animator that runs the controller, so whatever it
/// keeps belongs on the animator's node, not in the behaviour.
class StateMachineBehaviour : public Asset {
public:
    /// When the state begins, also at the start of a cross-fade into it, before the animator's
    /// `onStateEnter`. The behaviour may set parameters or change the state; a change of state
    /// ends the notices of this one.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    /// When the state ends, before the animator's `onStateExit`.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}

protected:
    StateMachineBehaviour() = default;
};

}  // namespace engine
