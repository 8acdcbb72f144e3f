/*
 * Checks and looks up the parts of an animation state machine, and lists the clips its states
 * play. The constructor takes the parts over and then runs Check, which throws at the first part
 * that does not fit, so the transitions and conditions of a built controller hold indices that are
 * in range. Those indices point into the state and parameter vectors, and the Find methods turn
 * names into them. GetAnimationClips belongs to the base class and works through the virtual
 * GetStateMachine and Resolve, so an override controller yields the same list with its
 * replacements in place.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

template <class T>
int FindByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
void CheckNames(const std::vector<T>& items, std::string_view kind) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name.empty()) throw std::invalid_argument(Format("a {0} has no name", kind));
        // FindByName gives the first match, so an item that does not get its own index back
        // repeats an earlier name. With "Idle", "Run", "Idle", index 2 finds 0 and throws.
        if (FindByName(items, items[i].name) != static_cast<int>(i)) {
            throw std::invalid_argument(Format("two {0}s are named '{1}'", kind, items[i].name));
        }
    }
}

bool IsTime(float value) {
    // Zero passes, as the default duration and offset of a transition need; NaN and infinity do
    // not.
    return std::isfinite(value) && value >= 0;
}

bool Suits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Mode = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: return mode == Mode::If || mode == Mode::IfNot;
        case AnimatorParameterType::Float: return mode == Mode::Greater || mode == Mode::Less;
        // An int takes all four comparisons, while a float is refused Equals and NotEqual.
        case AnimatorParameterType::Int: return mode != Mode::If && mode != Mode::IfNot;
    }
    return false;
}

}  // namespace

void RuntimeAnimatorController::Describe(TypeBuilder<RuntimeAnimatorController>& type) {
    type.Property<&RuntimeAnimatorController::GetAnimationClips>("animationClips");
}

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::GetAnimationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    const AnimatorController* machine = GetStateMachine();
    if (!machine) return clips;
    for (const AnimatorState& state : machine->GetStates()) {
        // Repeats are dropped among the machine's own clips, before Resolve swaps them. A state
        // without a clip adds nothing, so the list holds no null from here.
        if (state.clip && std::ranges::count(clips, state.clip) == 0) clips.push_back(state.clip);
    }
    // For a plain controller Resolve hands back the same clip, which is how an override controller
    // reads the originals from its machine.
    for (Ref<AnimationClip>& clip : clips) clip = Resolve(clip.Get());
    return clips;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    // Scripts get a yes or no here, not the index that the Find methods return.
    type.Method<[](const AnimatorController& self, const std::string& name) {
            return self.FindState(name) >= 0;
        }>("HasState(name)")
        .Method<[](const AnimatorController& self, const std::string& name) {
            return self.FindParameter(name) >= 0;
        }>("HasParameter(name)");
}

AnimatorController::AnimatorController(std::vector<AnimatorState> states, int defaultState,
                                       std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorTransition> transitions)
    : m_States(std::move(states)),
      m_DefaultState(defaultState),
      m_Parameters(std::move(parameters)),
      m_Transitions(std::move(transitions)) {
    // Check reads the members, since the constructor's arguments have been moved from by now. A
    // throw here means that no controller comes into being.
    Check();
}

int AnimatorController::FindState(std::string_view name) const {
    return FindByName(m_States, name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return FindByName(m_Parameters, name);
}

void AnimatorController::Check() const {
    // The sizes come first: they bound the pairwise name search in CheckNames and keep the later
    // casts to int in range.
    if (m_States.size() > kMaxStates || m_Parameters.size() > kMaxParameters ||
        m_Transitions.size() > kMaxTransitions) {
        throw std::invalid_argument(
            Format("a controller has at most {0} states, {1} parameters and {2} transitions",
                   kMaxStates, kMaxParameters, kMaxTransitions));
    }
    CheckNames(m_States, "state");
    CheckNames(m_Parameters, "parameter");
    const int stateCount = static_cast<int>(m_States.size());
    // With no states the default index is not looked at. The loop over transitions then refuses
    // whatever it meets, since no target lies below a count of 0.
    if (stateCount > 0 && (m_DefaultState < 0 || m_DefaultState >= stateCount)) {
        throw std::invalid_argument("the default state is not one of the states");
    }
    for (const AnimatorState& state : m_States) {
        // Zero and negative speeds pass; the test is for NaN and infinity.
        if (!std::isfinite(state.speed)) {
            throw std::invalid_argument(Format("the speed of '{0}' is not a number", state.name));
        }
        if (state.behaviours.size() > kMaxBehaviours) {
            throw std::invalid_argument(
                Format("a state has at most {0} behaviours", kMaxBehaviours));
        }
        if (std::ranges::any_of(state.behaviours,
                                [](const auto& behaviour) { return !behaviour; })) {
            throw std::invalid_argument(
                Format("'{0}' has a behaviour that is not there", state.name));
        }
    }
    for (const AnimatorTransition& transition : m_Transitions) {
        // The source may be kAnyState, which is -1, but the target must be a real index. That is
        // why a transition from any state cannot be taken for one to itself below, and why
        // m_States[transition.to] can be read for the message.
        if (transition.to < 0 || transition.to >= stateCount ||
            transition.from < AnimatorTransition::kAnyState || transition.from >= stateCount) {
            throw std::invalid_argument("a transition leads to or from a state that is not there");
        }
        if (transition.from == transition.to) {
            throw std::invalid_argument(
                Format("'{0}' has a transition to itself", m_States[transition.to].name));
        }
        if (!IsTime(transition.exitTime) || !IsTime(transition.duration) ||
            !IsTime(transition.offset)) {
            throw std::invalid_argument("a transition has a time that is not a time");
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            // This must come before the parameter is fetched, because the index goes straight into
            // m_Parameters.
            if (condition.parameter < 0 ||
                condition.parameter >= static_cast<int>(m_Parameters.size())) {
                throw std::invalid_argument("a condition names a parameter that is not there");
            }
            const AnimatorParameter& parameter = m_Parameters[condition.parameter];
            if (!Suits(condition.mode, parameter.type) || !std::isfinite(condition.threshold)) {
                throw std::invalid_argument(
                    Format("a condition does not suit the parameter '{0}'", parameter.name));
            }
        }
    }
}

}  // namespace engine
