#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/SharedObject.h"

namespace xgame {

/// A working copy of an override controller's clip pairs, addressed by the name of the clip that
/// each pair replaces. Avatar parts and the entity's animation agent fill it and apply it whole.
class AnimationClipOverrides : public engine::SharedObject {
public:
    using Pairs = std::vector<engine::AnimationClipPair>;
    static constexpr int kMostReserved = 1024;

    static void Describe(engine::TypeBuilder<AnimationClipOverrides>& type);

    /// `capacity` is a hint from the scripts; a controller has far fewer clips than the bound.
    explicit AnimationClipOverrides(int capacity = 0) {
        m_Pairs.reserve(static_cast<std::size_t>(std::clamp(capacity, 0, kMostReserved)));
    }

    /// Takes every pair of the controller with its current replacement.
    void Fill(const engine::AnimatorOverrideController& controller);
    /// The replacement of the first pair whose original has this name; null without one.
    engine::Ref<engine::AnimationClip> Get(std::string_view name) const;
    /// Replaces the replacement of the first pair whose original has this name; nothing without
    /// one.
    void Set(std::string_view name, const engine::Ref<engine::AnimationClip>& clip);
    /// Whether a pair replaces a clip of this name.
    bool Contains(std::string_view name) const;
    void Clear() { m_Pairs.clear(); }

    const Pairs& GetPairs() const { return m_Pairs; }
    int GetCount() const { return static_cast<int>(m_Pairs.size()); }

private:
    engine::AnimationClipPair* Find(std::string_view name);

    Pairs m_Pairs;
};

}  // namespace xgame
