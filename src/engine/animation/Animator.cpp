/*
 * Runs a controller's state machine and poses the nodes below the animator. Each step first
 * catches up with a changed machine or changed clips, then moves clip times on and sends their
 * events, finishes a fade or takes a transition, and last blends one or two clips into the pose.
 * Events, behaviours and callbacks run in the middle of this and may change state or switch the
 * animator off, so the steps return false once that happens and the rest is dropped. State numbers
 * index the machine's states, and m_Values runs parallel to its parameters.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/ClipTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

/// Keeps a runaway speed from pushing clip times beyond what a float can step.
constexpr float kMaxSpeed = 1000;

// Lets the name getters return a reference even when there is no state to name.
const std::string& NoName() {
    static const std::string kNone;
    return kNone;
}

// Equality drops the fraction of the threshold, so a threshold of 2.7 is met by the value 2.
bool IsMet(const AnimatorCondition& condition, double value) {
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value != 0;
        case AnimatorConditionMode::IfNot: return value == 0;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        case AnimatorConditionMode::Equals: return value == std::trunc(condition.threshold);
        case AnimatorConditionMode::NotEqual: return value != std::trunc(condition.threshold);
    }
    return false;
}

/// Whether playing from `before` to `after` reaches the exit time. One below 1 comes again on
/// every loop.
bool Reaches(float exitTime, float before, float after) {
    // From 1 upwards the exit time is passed once, not once per loop.
    if (exitTime >= 1) return before < exitTime && after >= exitTime;
    // Counts whole loops past the exit time: with 0.75, going from 1.7 to 1.8 gives 0.95 and 1.05,
    // whose floors differ, so it is reached. Playing backwards never raises the floor.
    return after >= exitTime && std::floor(after - exitTime) > std::floor(before - exitTime);
}

}  // namespace

// A script that calls Play without a time passes negative infinity, which Play reads as no time
// given.
void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Stored<&Animator::m_Controller>("controller")
        .Stored<&Animator::m_Speed>("speed")
        .Stored<&Animator::m_CullingMode>("cullingMode")
        .Property<&Animator::GetController, &Animator::SetController>("runtimeAnimatorController")
        .Property<&Animator::GetSpeed, &Animator::SetSpeed>("speed")
        .Property<&Animator::GetCullingMode, &Animator::SetCullingMode>("cullingMode")
        .Property<&Animator::GetCurrentStateName>("currentStateName")
        .Property<&Animator::GetNormalizedTime>("normalizedTime")
        .Property<&Animator::IsInTransition>("isInTransition")
        .Property<&Animator::GetNextStateName>("nextStateName")
        .Field<&Animator::onStateEnter>("onStateEnter")
        .Field<&Animator::onStateExit>("onStateExit")
        .Method<&Animator::Play>("Play(stateName, normalizedTime)", -kInfinity)
        .Method<&Animator::CrossFade>("CrossFade(stateName, duration)")
        .Method<&Animator::IsInState>("IsInState(stateName)")
        .Method<&Animator::SetFloat>("SetFloat(name, value)")
        .Method<&Animator::GetFloat>("GetFloat(name)")
        .Method<&Animator::SetInteger>("SetInteger(name, value)")
        .Method<&Animator::GetInteger>("GetInteger(name)")
        .Method<&Animator::SetBool>("SetBool(name, value)")
        .Method<&Animator::GetBool>("GetBool(name)")
        .Method<&Animator::SetTrigger>("SetTrigger(name)")
        .Method<&Animator::ResetTrigger>("ResetTrigger(name)")
        .Method<&Animator::Rebind>("Rebind");
}

void Animator::SetController(Ref<RuntimeAnimatorController> controller) {
    m_Controller = std::move(controller);
    // While inactive the controller is only stored; OnEnable restarts with it.
    if (!IsActiveAndEnabled()) return;
    // Compares the state machines, not the controllers, so a controller that only swaps clips
    // keeps the state, times and parameters and just binds anew.
    if (GetMachine() != m_Machine.Get()) {
        Restart();
    } else {
        BindAgain();
    }
}

void Animator::SetSpeed(float speed) {
    m_Speed = std::isnan(speed) ? 0 : Clamp(speed, -kMaxSpeed, kMaxSpeed);
}

const AnimatorController* Animator::GetMachine() const {
    return m_Controller ? m_Controller->GetStateMachine() : nullptr;
}

void Animator::OnEnable() {
    Restart();
    // The lambda captures nothing, so it converts to the plain function pointer that the clock
    // keeps. The cast holds because the component joined with it is this animator.
    AnimationClock::Join(
        *this, [](Component& self, float delta) { static_cast<Animator&>(self).Animate(delta); });
}

void Animator::OnDisable() {
    AnimationClock::Leave(*this);
    // Also raises the epoch, so a step that was under way when a receiver disabled the animator
    // stops.
    Restart();
}

void Animator::Restart() {
    ++m_Epoch;
    m_Machine = const_cast<AnimatorController*>(GetMachine());
    m_Values.clear();
    if (m_Machine) {
        // One value for each parameter, in the same order, since conditions index both lists with
        // the same number. Triggers start unset whatever their default says.
        for (const AnimatorParameter& parameter : m_Machine->GetParameters()) {
            m_Values.push_back(parameter.type == AnimatorParameterType::Trigger
                                   ? 0
                                   : static_cast<double>(parameter.defaultValue));
        }
    }
    m_Current = m_Next = {};
    m_FadeTime = m_FadeDuration = 0;
    BindAgain();
}

void Animator::Rebind() {
    BindAgain();
}

// The pose drops its bindings here, so the binding numbers of both playing states must be fetched
// again. Their times are left alone.
void Animator::BindAgain() {
    m_Pose.Rebind(GetTransform());
    m_BoundClipsVersion = m_Controller ? m_Controller->GetClipsVersion() : 0;
    for (Playing* playing : {&m_Current, &m_Next}) {
        AnimationClip* clip = ClipOf(playing->state);
        playing->binding = clip ? m_Pose.Bind(*clip) : -1;
    }
}

// The controller has the last word on the clip, so an override is honoured wherever a length, wrap
// mode or binding is asked for. Gives null for no state or a state without a clip.
AnimationClip* Animator::ClipOf(int state) const {
    if (!m_Machine || state < 0 || state >= static_cast<int>(m_Machine->GetStates().size())) {
        return nullptr;
    }
    AnimationClip* clip = m_Machine->GetStates()[state].clip.Get();
    return clip ? m_Controller->Resolve(clip) : nullptr;
}

float Animator::LengthOf(int state) const {
    return PlayingLength(ClipOf(state));
}

float Animator::SpeedOf(int state) const {
    return state >= 0 ? m_Machine->GetStates()[state].speed : 0;
}

// The state's own mode wins, then the clip's; Default remains when neither chooses.
WrapMode Animator::WrapOf(int state) const {
    const WrapMode own = state >= 0 ? m_Machine->GetStates()[state].wrapMode : WrapMode::Default;
    if (own != WrapMode::Default) return own;
    const AnimationClip* clip = ClipOf(state);
    return clip ? clip->GetWrapMode() : WrapMode::Default;
}

float Animator::SampleTime(const Playing& playing) const {
    return WrapTime(playing.time, LengthOf(playing.state), WrapOf(playing.state));
}

void Animator::Animate(float delta) {
    // Notices a machine that changed without SetController being called, before any state number
    // is used on it.
    if (GetMachine() != m_Machine.Get()) Restart();
    if (!m_Machine || m_Machine->GetStates().empty()) return;
    if (m_Controller->GetClipsVersion() != m_BoundClipsVersion) BindAgain();
    // Nothing plays yet on the first step, so the default state is entered here, which already
    // tells receivers. The step ends if one of them interferes.
    if (m_Current.state < 0 && !Begin(m_Machine->GetDefaultState(), 0, 0)) return;
    if (Advance(delta * m_Speed)) Pose();
}

bool Animator::Advance(float delta) {
    // Read before time moves, because exit times are tested against the stretch between the two
    // readings.
    const float before = GetNormalizedTime();
    if (!AdvancePlaying(m_Current, delta)) return false;
    if (m_Next.state >= 0) {
        if (!AdvancePlaying(m_Next, delta)) return false;
        // Absolute, so a fade also moves forward while the animator plays backwards. The delta
        // already includes the animator's speed: at speed 2, a fade of 1 second ends after half a
        // second. No transition is tested while a fade runs.
        m_FadeTime += std::abs(delta);
        return m_FadeTime < m_FadeDuration || FinishFade();
    }
    return TakeTransitions(before);
}

bool Animator::AdvancePlaying(Playing& playing, float delta) {
    const float from = playing.time;
    playing.time += delta * SpeedOf(playing.state);
    AnimationClip* clip = ClipOf(playing.state);
    if (!clip) return true;
    // Taken before the events go out, since a receiver may call Play or change the controller. The
    // new time is stored by then, so receivers see it.
    const unsigned epoch = m_Epoch;
    SendEvents(*clip, from, playing.time, WrapOf(playing.state), GetNode());
    return IsUndisturbed(epoch);
}

// Takes at most one transition per step: the first that fits, in the machine's order within each
// pass.
bool Animator::TakeTransitions(float before) {
    const float after = GetNormalizedTime();
    const auto& transitions = m_Machine->GetTransitions();
    // Transitions from any state go first, so that they can interrupt whatever plays.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : transitions) {
            const bool isFromAny = transition.from == AnimatorTransition::kAnyState;
            if (isFromAny != fromAny || (!isFromAny && transition.from != m_Current.state))
                continue;
            // Skipping the current state keeps a transition from any state from restarting its own
            // target on every step while its conditions hold.
            if (transition.to == m_Current.state || !Holds(transition)) continue;
            if (transition.hasExitTime && !Reaches(transition.exitTime, before, after)) continue;
            // Only the triggers of the transition taken are used up. They are cleared before
            // Begin, so one that a receiver sets again during the change survives.
            for (const AnimatorCondition& condition : transition.conditions) {
                if (m_Machine->GetParameters()[condition.parameter].type ==
                    AnimatorParameterType::Trigger) {
                    m_Values[condition.parameter] = 0;
                }
            }
            return Begin(transition.to, transition.offset, transition.duration);
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // Without this, a transition with neither conditions nor an exit time would hold at once, as
    // all_of is true for an empty list.
    if (transition.conditions.empty() && !transition.hasExitTime) return false;
    return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
        return IsMet(condition, m_Values[condition.parameter]);
    });
}

// Changes all state before telling anyone, so receivers find the new state in place. Raising the
// epoch makes any outer step stop.
bool Animator::Begin(int state, float normalizedTime, float fade) {
    const unsigned epoch = ++m_Epoch;
    // The fraction becomes seconds: 0.5 with a playing length of 4 starts at 2.
    const Playing entered{state, normalizedTime * LengthOf(state),
                          ClipOf(state) ? m_Pose.Bind(*ClipOf(state)) : -1};
    // The current state plays on under the fade. If A is fading to B and C is asked for, B exits,
    // C enters, and A exits only when the fade to C ends.
    if (fade > 0 && m_Current.state >= 0) {
        const int abandoned = m_Next.state;
        m_Next = entered;
        m_FadeTime = 0;
        m_FadeDuration = fade;
        if (abandoned >= 0 && !Notify(Passage::Exit, abandoned)) return false;
        return IsUndisturbed(epoch) && Notify(Passage::Enter, state);
    }
    const int left = m_Current.state;
    const int abandoned = m_Next.state;
    m_Current = entered;
    m_Next = {};
    m_FadeTime = m_FadeDuration = 0;
    // The state that was fading in is told first, then the one it was to replace.
    for (const int ended : {abandoned, left}) {
        if (ended >= 0 && !Notify(Passage::Exit, ended)) return false;
    }
    return IsUndisturbed(epoch) && Notify(Passage::Enter, state);
}

// The incoming state keeps its time and binding as it becomes the current one. Only the exit is
// announced, as its entry was told when the fade began.
bool Animator::FinishFade() {
    const int left = m_Current.state;
    m_Current = m_Next;
    m_Next = {};
    m_FadeTime = m_FadeDuration = 0;
    ++m_Epoch;
    return Notify(Passage::Exit, left);
}

bool Animator::Notify(Passage passage, int state) {
    const unsigned epoch = m_Epoch;
    // Held, since a receiver may replace the controller, which would free the state.
    const Ref<AnimatorController> machine = m_Machine;
    const AnimatorState& info = machine->GetStates()[state];
    for (const Ref<StateMachineBehaviour>& behaviour : info.behaviours) {
        if (passage == Passage::Enter) {
            behaviour->OnStateEnter(*this, info);
        } else {
            behaviour->OnStateExit(*this, info);
        }
        // Checked after each behaviour, so the remaining ones and the callback are not told of a
        // state that has been overtaken.
        if (!IsUndisturbed(epoch)) return false;
    }
    auto& notice = passage == Passage::Enter ? onStateEnter : onStateExit;
    if (notice) notice(info.name, info.tag);
    return IsUndisturbed(epoch);
}

bool Animator::IsUndisturbed(unsigned epoch) const {
    return IsAlive() && IsActiveAndEnabled() && m_Epoch == epoch;
}

void Animator::Pose() {
    // A quarter of the way through a fade, the current state weighs 0.75 and the next 0.25. A
    // state without a clip has binding -1, which adds nothing, so the rest pose fills its share.
    const float blend =
        m_Next.state >= 0 && m_FadeDuration > 0 ? Clamp01(m_FadeTime / m_FadeDuration) : 0;
    m_Pose.Begin();
    m_Pose.Add(m_Current.binding, SampleTime(m_Current), 1 - blend);
    if (m_Next.state >= 0) m_Pose.Add(m_Next.binding, SampleTime(m_Next), blend);
    m_Pose.Apply();
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int state = m_Machine ? m_Machine->FindState(stateName) : -1;
    if (state < 0) {
        LogWarning(Format("{0}: the animator has no state '{1}'", GetName(), stateName));
        return;
    }
    if (!std::isfinite(normalizedTime)) {
        // With no fade under way, asking again for the playing state leaves it running, with no
        // new enter or exit.
        if (state == m_Current.state && m_Next.state < 0) return;
        normalizedTime = 0;
    }
    Begin(state, normalizedTime, 0);
}

void Animator::CrossFade(const std::string& stateName, float duration) {
    const int state = m_Machine ? m_Machine->FindState(stateName) : -1;
    if (state < 0) {
        LogWarning(Format("{0}: the animator has no state '{1}'", GetName(), stateName));
        return;
    }
    // Lets a script ask for the same fade on every frame without starting it over.
    if (state == m_Next.state) return;
    // A duration that is negative or not finite becomes 0, which Begin treats as an immediate
    // switch.
    Begin(state, 0, std::isfinite(duration) ? std::max(duration, 0.0f) : 0);
}

// The one place where names and types are checked; null makes setters do nothing and getters give
// 0. The pointer holds only until Restart refills the values.
double* Animator::FindValue(const std::string& name, AnimatorParameterType type) {
    const int index = m_Machine ? m_Machine->FindParameter(name) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= m_Values.size()) return nullptr;
    return m_Machine->GetParameters()[index].type == type ? &m_Values[index] : nullptr;
}

double Animator::GetValue(const std::string& name, AnimatorParameterType type) const {
    const double* value = const_cast<Animator*>(this)->FindValue(name, type);
    return value ? *value : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (double* held = FindValue(name, AnimatorParameterType::Float)) *held = value;
}

float Animator::GetFloat(const std::string& name) const {
    return static_cast<float>(GetValue(name, AnimatorParameterType::Float));
}

// Ints and floats share one list of doubles, which holds either without loss.
void Animator::SetInteger(const std::string& name, int value) {
    if (double* held = FindValue(name, AnimatorParameterType::Int)) *held = value;
}

int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(GetValue(name, AnimatorParameterType::Int));
}

void Animator::SetBool(const std::string& name, bool value) {
    if (double* held = FindValue(name, AnimatorParameterType::Bool)) *held = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    return GetValue(name, AnimatorParameterType::Bool) != 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (double* held = FindValue(name, AnimatorParameterType::Trigger)) *held = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (double* held = FindValue(name, AnimatorParameterType::Trigger)) *held = 0;
}

const std::string& Animator::GetCurrentStateName() const {
    return m_Current.state >= 0 && m_Machine ? m_Machine->GetStates()[m_Current.state].name
                                             : NoName();
}

const std::string& Animator::GetNextStateName() const {
    return m_Next.state >= 0 && m_Machine ? m_Machine->GetStates()[m_Next.state].name : NoName();
}

// Loops are counted and not wrapped: 5 seconds at a playing length of 2 gives 2.5. Playing
// backwards past the start gives a negative result.
float Animator::GetNormalizedTime() const {
    return m_Current.state >= 0 ? m_Current.time / LengthOf(m_Current.state) : 0;
}

}  // namespace engine
