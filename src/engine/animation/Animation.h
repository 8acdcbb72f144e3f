#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/base/SharedObject.h"

namespace engine {

/// How one clip of an `Animation` plays. Scripts may keep it; it stays good after its clip is
/// removed.
class AnimationState final : public SharedObject {
public:
    static void Describe(TypeBuilder<AnimationState>& type);

    AnimationState(std::string name, Ref<AnimationClip> clip)
        : m_Name(std::move(name)), m_Clip(std::move(clip)) {}

    const std::string& GetName() const { return m_Name; }
    const Ref<AnimationClip>& GetClip() const { return m_Clip; }
    float GetLength() const { return m_Clip ? m_Clip->GetLength() : 0; }

    /// Seconds since it began, counting loops.
    float time = 0;
    float speed = 1;
    /// Default takes the clip's, and a clip's default plays once.
    WrapMode wrapMode = WrapMode::Default;

    bool IsEnabled() const { return m_IsEnabled; }
    float GetWeight() const { return m_Weight; }
    float GetNormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

private:
    friend class Animation;

    WrapMode GetEffectiveWrapMode() const;

    std::string m_Name;
    Ref<AnimationClip> m_Clip;
    bool m_IsEnabled = false;
    float m_Weight = 0;
    float m_FadeFrom = 0;
    float m_FadeTo = 0;
    float m_FadeTime = 0;
    float m_FadeDuration = 0;
    int m_Binding = -1;
};

/// Plays clips by name on the nodes below its own, alone or cross-fading, without a controller.
/// It never moves its own node. Activating it plays its default clip again from the start, when it
/// plays automatically.
class Animation final : public Component {
public:
    static constexpr std::size_t kMaxClips = 1024;

    static void Describe(TypeBuilder<Animation>& type);

    /// The default clip, which `Play()` plays; it is among the clips.
    const Ref<AnimationClip>& GetClip() const { return m_Clip; }
    void SetClip(Ref<AnimationClip> clip);

    /// Adds or replaces a clip under a name. Null is ignored.
    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(m_States.size()); }
    /// Null when there is no clip of that name.
    std::shared_ptr<AnimationState> GetState(const std::string& name) const;
    /// One for each clip, in the order the clips were added.
    const std::vector<std::shared_ptr<AnimationState>>& GetStates() const { return m_States; }

    /// Plays the default clip, or the named one, from its start, stopping the others. Returns false
    /// when there is no such clip.
    bool PlayDefault();
    bool Play(const std::string& name);
    /// Fades the named clip in and the others out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    /// Binds the clips to the nodes below again.
    void Rebind();

    bool playAutomatically = true;
    /// For clips whose state and clip leave it to the player.
    WrapMode wrapMode = WrapMode::Default;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float delta);
    void AfterRead();

    AnimationState* Find(const std::string& name) const;
    void Start(AnimationState& state);
    void Halt(AnimationState& state);
    WrapMode WrapOf(const AnimationState& state) const;
    /// Returns false when a receiver of its events destroyed or switched off the component.
    bool Advance(AnimationState& state, float delta);
    void Pose();

    Ref<AnimationClip> m_Clip;
    std::vector<Ref<AnimationClip>> m_Clips;
    std::vector<std::shared_ptr<AnimationState>> m_States;
    AnimationPose m_Pose;
    unsigned m_Epoch = 0;
};

}  // namespace engine
