#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class AnimatorController;

/// What an animator runs: a controller, or an override controller that swaps its clips.
class RuntimeAnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<RuntimeAnimatorController>& type);

    /// The state machine; null for an override controller with no base.
    virtual const AnimatorController* GetStateMachine() const = 0;
    /// The clip that plays in place of one of the state machine's.
    virtual AnimationClip* Resolve(AnimationClip* clip) const { return clip; }

    /// The clips that its states play, each once, in the order of the states.
    std::vector<Ref<AnimationClip>> GetAnimationClips() const;

    /// Grows with every change to what the states play, so that animators bind again.
    unsigned GetClipsVersion() const { return m_ClipsVersion; }

protected:
    void ClipsChanged() { ++m_ClipsVersion; }

private:
    unsigned m_ClipsVersion = 0;
};

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  ///< For an int or a bool too.
};

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A way from one state, or from any, to another.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// When set, the transition waits until the state has played this far: a fraction of its
    /// clip's length, counting loops, so 2.5 is halfway through the third.
    bool hasExitTime = false;
    float exitTime = 1;
    /// The cross-fade, in seconds.
    float duration = 0;
    /// Where the next state starts, as a fraction of its clip.
    float offset = 0;
};

struct AnimatorState {
    std::string name;
    std::string tag;  ///< Passed with the state's entry and exit notices.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Default takes the clip's, and a clip's default holds its last pose.
    WrapMode wrapMode = WrapMode::Default;
    /// Told as the state is entered and left, in this order.
    std::vector<Ref<StateMachineBehaviour>> behaviours;
};

/// States that play clips, and the transitions between them on parameters. An asset read from a
/// ".controller" file; docs/content.md gives the format. Its states never change once built.
class AnimatorController final : public RuntimeAnimatorController {
public:
    static constexpr std::size_t kMaxStates = 1024;
    static constexpr std::size_t kMaxParameters = 256;
    static constexpr std::size_t kMaxTransitions = 4096;
    static constexpr std::size_t kMaxBehaviours = 64;  ///< On each state.

    static void Describe(TypeBuilder<AnimatorController>& type);

    /// Throws `std::invalid_argument` when the parts do not fit together: names repeated or empty,
    /// a transition to a state or parameter that is not there, or from a state to itself, a
    /// condition that does not suit its parameter, times that are not finite, or too many parts.
    AnimatorController(std::vector<AnimatorState> states, int defaultState,
                       std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorTransition> transitions);

    const AnimatorController* GetStateMachine() const override { return this; }

    const std::vector<AnimatorState>& GetStates() const { return m_States; }
    int GetDefaultState() const { return m_DefaultState; }
    const std::vector<AnimatorParameter>& GetParameters() const { return m_Parameters; }
    const std::vector<AnimatorTransition>& GetTransitions() const { return m_Transitions; }

    /// -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    void Check() const;

    std::vector<AnimatorState> m_States;
    int m_DefaultState = 0;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorTransition> m_Transitions;
};

}  // namespace engine
