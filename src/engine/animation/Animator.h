#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Callback.h"

namespace engine {

/// What an animator skips while none of its node's renderers is in sight.
enum class AnimatorCullingMode : std::uint8_t {
    AlwaysAnimate,
    CullUpdateTransforms,
    CullCompletely
};

/// Plays a controller's states on the nodes below its own, by the curves' paths, moving on by
/// its transitions as scripts set its parameters. It never moves its own node. Deactivating it
/// forgets its state and parameters, so that it starts again from the default state.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    const Ref<RuntimeAnimatorController>& GetController() const { return m_Controller; }
    /// A controller with other states starts again from its default state with fresh parameters;
    /// one with the same states, such as an override controller of the current one, carries on.
    void SetController(Ref<RuntimeAnimatorController> controller);

    /// Multiplies the clock; 0 holds the pose, and what is not a number counts as 0.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed);
    AnimatorCullingMode GetCullingMode() const { return m_CullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_CullingMode = mode; }

    /// Goes to the state at once, at that fraction of its clip, ending any cross-fade. A state
    /// that is not there is logged. A fraction that is not a number keeps the time of the state
    /// that is already playing, and starts any other at its beginning.
    void Play(const std::string& stateName, float normalizedTime);
    /// Fades from the current state to that one over `duration` seconds.
    void CrossFade(const std::string& stateName, float duration);

    /// Names that the controller does not have are ignored, as are values of the wrong type.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Finds the animated nodes again, for when nodes below have been added or replaced. The state
    /// and the parameters stay.
    void Rebind();

    /// Empty when nothing plays.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& name) const { return GetCurrentStateName() == name; }
    /// How far the current state has played, in lengths of its clip: 2.5 is halfway through the
    /// third.
    float GetNormalizedTime() const;
    bool IsInTransition() const { return m_Next.state >= 0; }
    const std::string& GetNextStateName() const;

    /// The state's name and tag, when it begins (also at the start of a cross-fade into it) and
    /// when it ends, after the state's behaviours have been told.
    Callback<void(const std::string& state, const std::string& tag)> onStateEnter;
    Callback<void(const std::string& state, const std::string& tag)> onStateExit;

private:
    struct Playing {
        int state = -1;
        float time = 0;  ///< Seconds of the state's clip, counting its loops.
        int binding = -1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float delta);

    const AnimatorController* GetMachine() const;
    /// Starts again from nothing: no state, and parameters at their defaults.
    void Restart();
    void BindAgain();
    AnimationClip* ClipOf(int state) const;
    float LengthOf(int state) const;
    float SpeedOf(int state) const;
    double* FindValue(const std::string& name, AnimatorParameterType type);
    double GetValue(const std::string& name, AnimatorParameterType type) const;
    WrapMode WrapOf(int state) const;
    float SampleTime(const Playing& playing) const;

    /// Each returns false when a receiver has destroyed or switched off the animator.
    bool Advance(float delta);
    bool AdvancePlaying(Playing& playing, float delta);
    bool TakeTransitions(float before);
    bool Holds(const AnimatorTransition& transition) const;
    bool Begin(int state, float normalizedTime, float fade);
    bool FinishFade();
    enum class Passage : std::uint8_t { Enter, Exit };
    /// Tells the state's behaviours, then the script's callback, that the state begins or ends.
    bool Notify(Passage passage, int state);
    /// Whether the step that began at `epoch` may go on.
    bool IsUndisturbed(unsigned epoch) const;
    void Pose();

    Ref<RuntimeAnimatorController> m_Controller;
    float m_Speed = 1;
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::AlwaysAnimate;

    Ref<AnimatorController> m_Machine;
    unsigned m_BoundClipsVersion = 0;
    /// Counts the changes of state, so that a step notices those made by the scripts it calls.
    unsigned m_Epoch = 0;
    std::vector<double> m_Values;
    Playing m_Current;
    Playing m_Next;
    float m_FadeTime = 0;
    float m_FadeDuration = 0;
    AnimationPose m_Pose;
};

}  // namespace engine
