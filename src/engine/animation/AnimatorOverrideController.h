#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

/// A clip of a controller and the one that plays in its place; none plays the original.
struct AnimationClipPair {
    static void Describe(TypeBuilder<AnimationClipPair>& type);

    Ref<AnimationClip> originalClip;
    Ref<AnimationClip> overrideClip;
};

/// A controller's states and transitions with some of its clips replaced. An animator that runs it
/// keeps its state, its time and its parameters when the replacements change.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorOverrideController>& type);

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(Ref<RuntimeAnimatorController> base) {
        SetBase(std::move(base));
    }

    /// Another override controller lends its base's state machine, and its replacements stand
    /// under these. Setting a base forgets every replacement. Throws for a circle.
    const Ref<RuntimeAnimatorController>& GetBase() const { return m_Base; }
    void SetBase(Ref<RuntimeAnimatorController> base);

    const AnimatorController* GetStateMachine() const override;
    AnimationClip* Resolve(AnimationClip* clip) const override;

    /// The number of the base's clips, each of which may be replaced.
    int GetOverridesCount() const { return static_cast<int>(GetOverrides().size()); }
    /// Every clip of the base, with its replacement or none.
    const std::vector<AnimationClipPair>& GetOverrides() const;
    /// Changes only the pairs whose original clips are listed; the rest keep their replacements.
    void ApplyOverrides(const std::vector<AnimationClipPair>& overrides);

    /// The clip that plays for the base's clip of this name: its replacement, else the original.
    /// Null when the base has no clip of that name.
    Ref<AnimationClip> Get(std::string_view originalName) const;
    /// Replaces the base's clip of this name; none restores it. Nothing when there is no such clip.
    void Set(std::string_view originalName, const Ref<AnimationClip>& clip);

private:
    AnimationClipPair* FindPair(std::string_view originalName);
    /// Brings the pairs in line with the base's clips, keeping the replacements it can.
    void SyncPairs() const;

    Ref<RuntimeAnimatorController> m_Base;
    mutable std::vector<AnimationClipPair> m_Pairs;
    mutable const AnimatorController* m_SyncedMachine = nullptr;
};

}  // namespace engine
