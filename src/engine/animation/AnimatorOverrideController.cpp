/*
 * Runs a controller's state machine with some of its clips swapped, if need be through several
 * layers of override controllers. The pairs of original and replacement are rebuilt by SyncPairs
 * from the machine at the end of the chain. Methods that use the pairs sync first, because a base
 * further down may have been given another machine since the last call. Changes to the
 * replacements here raise the clips version through ClipsChanged.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/script/TypeBuilder.h"

namespace engine {

void AnimationClipPair::Describe(TypeBuilder<AnimationClipPair>& type) {
    type.Constructor<>()
        .Constructor<Ref<AnimationClip>, Ref<AnimationClip>>("originalClip, overrideClip")
        .Field<&AnimationClipPair::originalClip>("originalClip")
        .Field<&AnimationClipPair::overrideClip>("overrideClip");
}

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type) {
    using Self = AnimatorOverrideController;
    type.Constructor<>()
        .Constructor<Ref<RuntimeAnimatorController>>("runtimeAnimatorController")
        .Property<&Self::GetBase, &Self::SetBase>("runtimeAnimatorController")
        .Property<&Self::GetOverridesCount>("overridesCount")
        .Method<&Self::GetOverrides>("GetOverrides")
        .Method<&Self::ApplyOverrides>("ApplyOverrides(overrides)")
        .Method<&Self::Get>("Get(originalName)")
        .Method<&Self::Set>("Set(originalName, clip)");
}

void AnimatorOverrideController::SetBase(Ref<RuntimeAnimatorController> base) {
    // Follows the chain of bases before anything is changed, so a refused base leaves the
    // controller as it was. If A wraps B, giving B the base A leads from A to B, meets this and
    // throws; otherwise GetStateMachine and Resolve would call each other round the circle without
    // end.
    for (auto* link = base.Get(); link;) {
        if (link == this) throw std::invalid_argument("an override controller cannot wrap itself");
        auto* over = dynamic_cast<AnimatorOverrideController*>(link);
        link = over ? over->m_Base.Get() : nullptr;
    }
    m_Base = std::move(base);
    m_Pairs.clear();
    // The new base may lead to the same machine as the old one. Without this reset SyncPairs would
    // then return early and leave the cleared list empty.
    m_SyncedMachine = nullptr;
    SyncPairs();
    ClipsChanged();
}

const AnimatorController* AnimatorOverrideController::GetStateMachine() const {
    return m_Base ? m_Base->GetStateMachine() : nullptr;
}

AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* clip) const {
    SyncPairs();
    const auto pair =
        std::ranges::find(m_Pairs, clip, [](const auto& p) { return p.originalClip.Get(); });
    // The outermost replacement wins. When this layer has none, the base is asked about the
    // original clip, so a replacement of its own can still apply.
    if (pair != m_Pairs.end() && pair->overrideClip) return pair->overrideClip.Get();
    return m_Base ? m_Base->Resolve(clip) : clip;
}

const std::vector<AnimationClipPair>& AnimatorOverrideController::GetOverrides() const {
    SyncPairs();
    return m_Pairs;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& overrides) {
    SyncPairs();
    bool isChanged = false;
    for (const AnimationClipPair& given : overrides) {
        if (!given.originalClip) continue;
        for (AnimationClipPair& pair : m_Pairs) {
            // Pairs that already have the given replacement are passed over, so a list that
            // changes nothing leaves the version alone, and one with many changes raises it once.
            if (pair.originalClip != given.originalClip ||
                pair.overrideClip == given.overrideClip) {
                continue;
            }
            pair.overrideClip = given.overrideClip;
            isChanged = true;
        }
    }
    if (isChanged) ClipsChanged();
}

Ref<AnimationClip> AnimatorOverrideController::Get(std::string_view originalName) const {
    SyncPairs();
    for (const AnimationClipPair& pair : m_Pairs) {
        if (pair.originalClip && pair.originalClip->GetName() == originalName) {
            // Going through Resolve lets a lower layer's replacement show when this layer has
            // none.
            return Resolve(pair.originalClip.Get());
        }
    }
    return nullptr;
}

void AnimatorOverrideController::Set(std::string_view originalName,
                                     const Ref<AnimationClip>& clip) {
    if (AnimationClipPair* pair = FindPair(originalName); pair && pair->overrideClip != clip) {
        pair->overrideClip = clip;
        ClipsChanged();
    }
}

AnimationClipPair* AnimatorOverrideController::FindPair(std::string_view originalName) {
    SyncPairs();
    const auto found = std::ranges::find_if(m_Pairs, [&](const AnimationClipPair& pair) {
        return pair.originalClip && pair.originalClip->GetName() == originalName;
    });
    // The pointer leads into m_Pairs and holds only until SyncPairs next rebuilds the vector.
    return found == m_Pairs.end() ? nullptr : &*found;
}

void AnimatorOverrideController::SyncPairs() const {
    const AnimatorController* machine = GetStateMachine();
    // Comparing addresses is enough for one machine, because a controller's states do not change
    // once it is built.
    if (machine == m_SyncedMachine) return;
    std::vector<AnimationClipPair> pairs;
    if (machine) {
        for (const Ref<AnimationClip>& clip : machine->GetAnimationClips()) {
            // The new list is built aside because the old replacements are still being read from
            // m_Pairs. A clip that both machines play keeps its replacement.
            const auto kept = std::ranges::find(m_Pairs, clip, &AnimationClipPair::originalClip);
            pairs.push_back({clip, kept == m_Pairs.end() ? nullptr : kept->overrideClip});
        }
    }
    m_Pairs = std::move(pairs);
    m_SyncedMachine = machine;
}

}  // namespace engine
