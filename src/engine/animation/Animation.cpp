/*
 * Plays named clips by keeping one state per name and blending the enabled ones into a shared
 * pose. Play and CrossFade only set up states: which are enabled, their weights and their fades.
 * OnFrame then advances the enabled states, which moves fades and time and sends clip events, and
 * only afterwards writes the blended pose to the nodes. Event receivers may call back into the
 * player in the middle of this, so the code holds states by shared handle and uses m_Epoch to
 * notice clips started meanwhile.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/ClipTime.h"
#include "engine/base/Format.h"
#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

/// Keeps a runaway speed from pushing clip times beyond what a float can step.
constexpr float kMaxSpeed = 1000;

// Finite values are held within the limit and others replaced: 2500 becomes 1000, and NaN becomes
// the fallback.
float Sane(float value, float fallback) {
    return std::isfinite(value) ? Clamp(value, -kMaxSpeed, kMaxSpeed) : fallback;
}

}  // namespace

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    // Time and speed go through Sane when scripts set them; C++ code writes the public fields
    // directly, without that check.
    type.Property<&AnimationState::GetName>("name")
        .Property<&AnimationState::GetClip>("clip")
        .Property<&AnimationState::GetLength>("length")
        .Property<[](const AnimationState& self) { return self.time; },
                  [](AnimationState& self, float time) { self.time = Sane(time, 0); }>("time")
        .Property<[](const AnimationState& self) { return self.speed; },
                  [](AnimationState& self, float speed) { self.speed = Sane(speed, 0); }>("speed")
        .Field<&AnimationState::wrapMode>("wrapMode")
        .Property<&AnimationState::GetNormalizedTime, &AnimationState::SetNormalizedTime>(
            "normalizedTime")
        .Property<&AnimationState::IsEnabled>("enabled")
        .Property<&AnimationState::GetWeight>("weight");
}

float AnimationState::GetNormalizedTime() const {
    return time / PlayingLength(m_Clip.Get());
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    time = Sane(normalizedTime, 0) * PlayingLength(m_Clip.Get());
}

// The state's own mode wins, then the clip's. A Default result means neither decided, and WrapOf
// then falls back to the player's mode.
WrapMode AnimationState::GetEffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return m_Clip ? m_Clip->GetWrapMode() : WrapMode::Default;
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Stored<&Animation::m_Clip>("clip")
        .Stored<&Animation::m_Clips>("clips")
        .StoredField<&Animation::playAutomatically>("playAutomatically")
        .StoredField<&Animation::wrapMode>("wrapMode")
        .AfterRead<&Animation::AfterRead>()
        .Property<&Animation::GetClip, &Animation::SetClip>("clip")
        .Property<&Animation::GetClipCount>("clipCount")
        .Property<[](const Animation& self) { return self.IsPlaying(); }>("isPlaying")
        .Method<&Animation::AddClip>("AddClip(clip, name)")
        .Method<&Animation::RemoveClip>("RemoveClip(name)")
        .Method<&Animation::GetState>("GetState(name)")
        .Method<&Animation::PlayDefault>("Play")
        .Method<&Animation::Play>("Play(name)")
        .Method<&Animation::CrossFade>("CrossFade(name, fadeLength)", 0.3f)
        .Method<[](Animation& self) { self.Stop(); }>("Stop")
        .Method<[](Animation& self, const std::string& name) { self.Stop(name); }>("Stop(name)")
        .Method<[](const Animation& self, const std::string& name) {
            return self.IsPlaying(name);
        }>("IsPlaying(name)")
        .Method<&Animation::Rebind>("Rebind");
}

void Animation::OnAttach() {
    m_Pose.Rebind(GetTransform());
}

void Animation::AfterRead() {
    // Iterates over a copy because AddClip may append to m_Clips, which would invalidate the loop.
    const std::vector<Ref<AnimationClip>> clips = m_Clips;
    m_States.clear();
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip) AddClip(clip, clip->GetName());
    }
    // Comes after the states are rebuilt, so the default clip gets a state of its own only if its
    // name is not among them.
    SetClip(m_Clip);
}

void Animation::SetClip(Ref<AnimationClip> clip) {
    m_Clip = std::move(clip);
    if (m_Clip && !Find(m_Clip->GetName())) AddClip(m_Clip, m_Clip->GetName());
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    if (!clip) return;
    if (AnimationState* held = Find(name)) {
        // Scripts may still hold the replaced state, so it is halted first and does not go on
        // reporting that it plays.
        Halt(*held);
        std::erase_if(m_States, [&](const auto& state) { return state.get() == held; });
    } else if (m_States.size() >= kMaxClips) {
        // Only a new name can reach the limit; replacing a clip works even when the player is
        // full.
        throw std::invalid_argument(Format("an animation holds at most {0} clips", kMaxClips));
    }
    m_States.push_back(std::make_shared<AnimationState>(name, clip));
    // A clip added under two names has two states but is listed once here.
    if (std::ranges::count(m_Clips, clip) == 0) m_Clips.push_back(clip);
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(m_States, [&](const auto& state) { return state->GetName() == name; });
}

std::shared_ptr<AnimationState> Animation::GetState(const std::string& name) const {
    const auto found = std::ranges::find(m_States, name, &AnimationState::GetName);
    return found == m_States.end() ? nullptr : *found;
}

// The temporary handle is gone on return, so the pointer is good only as long as m_States keeps
// the state.
AnimationState* Animation::Find(const std::string& name) const {
    return GetState(name).get();
}

bool Animation::PlayDefault() {
    return m_Clip && Play(m_Clip->GetName());
}

// Playing a clip that is already running restarts it, since Start sets its time back to 0.
bool Animation::Play(const std::string& name) {
    AnimationState* chosen = Find(name);
    if (!chosen) return false;
    for (const auto& state : m_States) {
        if (state.get() != chosen) Halt(*state);
    }
    Start(*chosen);
    chosen->m_Weight = 1;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* chosen = Find(name);
    if (!chosen) return;
    // A negative or non-finite fade length counts as 0, which makes the change an immediate Play.
    const float duration = std::isfinite(fadeLength) ? std::max(fadeLength, 0.0f) : 0;
    if (duration == 0) {
        Play(name);
        return;
    }
    // A clip that is already playing keeps its time and weight, and fades in from there instead of
    // starting over.
    if (!chosen->m_IsEnabled) {
        Start(*chosen);
        chosen->m_Weight = 0;
    }
    for (const auto& state : m_States) {
        if (!state->m_IsEnabled) continue;
        // Fades begin at the present weight, so interrupting one causes no jump: a clip that had
        // faded down to 0.4 climbs from 0.4 to 1 when chosen again.
        state->m_FadeFrom = state->m_Weight;
        state->m_FadeTo = state.get() == chosen ? 1 : 0;
        state->m_FadeTime = 0;
        state->m_FadeDuration = duration;
    }
}

void Animation::Start(AnimationState& state) {
    // Lets Advance tell that an event receiver started a clip while it was sending events.
    ++m_Epoch;
    state.time = 0;
    state.m_IsEnabled = true;
    state.m_FadeDuration = 0;
    state.m_Binding = state.m_Clip ? m_Pose.Bind(*state.m_Clip) : -1;
}

void Animation::Halt(AnimationState& state) {
    state.m_IsEnabled = false;
    state.m_Weight = 0;
    state.m_FadeDuration = 0;
    state.time = 0;
}

void Animation::Stop() {
    for (const auto& state : m_States) Halt(*state);
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = Find(name)) Halt(*state);
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_States, &AnimationState::IsEnabled);
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* state = Find(name);
    return state && state->m_IsEnabled;
}

void Animation::Rebind() {
    m_Pose.Rebind(GetTransform());
    for (const auto& state : m_States) {
        // Halted states are bound again too, so the bindings of all states come from the pose as
        // it now stands.
        state->m_Binding = state->m_Clip ? m_Pose.Bind(*state->m_Clip) : -1;
    }
}

void Animation::OnEnable() {
    if (playAutomatically) PlayDefault();
}

void Animation::OnDisable() {
    Stop();
}

WrapMode Animation::WrapOf(const AnimationState& state) const {
    const WrapMode own = state.GetEffectiveWrapMode();
    return own != WrapMode::Default ? own : wrapMode;
}

void Animation::OnFrame() {
    const float delta = Time::Delta();
    // By index and with a handle, since the clips' events may add or remove clips.
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        // A false result also skips the pose below, as the component is by then destroyed or
        // switched off.
        const std::shared_ptr<AnimationState> state = m_States[i];
        if (state->m_IsEnabled && !Advance(*state, delta)) return;
    }
    Pose();
}

bool Animation::Advance(AnimationState& state, float delta) {
    if (state.m_FadeDuration > 0) {
        state.m_FadeTime += delta;
        // Fades run on frame time, regardless of the clip's speed. Going from 0.4 to 1 over 0.3
        // seconds, the weight is 0.7 after 0.15.
        const float t = Clamp01(state.m_FadeTime / state.m_FadeDuration);
        state.m_Weight = LerpUnclamped(state.m_FadeFrom, state.m_FadeTo, t);
        if (t >= 1) {
            state.m_FadeDuration = 0;
            if (state.m_FadeTo == 0) {
                // A clip that has faded out stops before its time moves, so it sends no further
                // events. The component itself is fine, hence true.
                Halt(state);
                return true;
            }
        }
    }
    const float from = state.time;
    state.time += delta * state.speed;
    // Taken before the events go out, to be compared after their receivers have run.
    const unsigned epoch = m_Epoch;
    const WrapMode mode = WrapOf(state);
    if (state.m_Clip) SendEvents(*state.m_Clip, from, state.time, mode, GetNode());
    if (!IsAlive() || !IsActiveAndEnabled()) return false;
    // The test below 0 ends clips played backwards. ClampForever is left out because it goes on
    // holding its pose.
    const bool hasEnded = !Repeats(mode) && mode != WrapMode::ClampForever &&
                          (state.time >= state.GetLength() || state.time < 0);
    // If a receiver started a clip, this one is left as that call set it, for example fading out
    // under CrossFade.
    if (hasEnded && epoch == m_Epoch) {
        // The last pose is shown before the clip stops.
        m_Pose.Begin();
        // Added alone at full weight. Once halted, the state is passed over by Pose, so with
        // nothing else playing these values are the ones that remain.
        m_Pose.Add(state.m_Binding, WrapTime(state.time, state.GetLength(), mode), 1);
        m_Pose.Apply();
        Halt(state);
    }
    return true;
}

void Animation::Pose() {
    // With nothing playing, the nodes are left as they were last posed.
    if (!IsPlaying()) return;
    m_Pose.Begin();
    for (const auto& state : m_States) {
        if (!state->m_IsEnabled) continue;
        const float length = state->GetLength();
        m_Pose.Add(state->m_Binding, WrapTime(state->time, length, WrapOf(*state)),
                   state->m_Weight);
    }
    m_Pose.Apply();
}

}  // namespace engine
