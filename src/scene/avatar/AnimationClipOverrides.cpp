/*
 * Holds pairs of an original clip and its replacement, and finds them by the original's name. Fill
 * copies the controller's pairs over the old list, and Set changes an entry already there but adds
 * none, so Fill has to come before Set. Changes stay in this copy until someone applies GetPairs
 * to a controller.
 */
#include "scene/avatar/AnimationClipOverrides.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void AnimationClipOverrides::Describe(engine::TypeBuilder<AnimationClipOverrides>& type) {
    using O = AnimationClipOverrides;
    type.Constructor<int>("capacity")
        .Method<&O::Get>("Get(name)")
        .Method<&O::Set>("Set(name, clip)")
        .Property<&O::GetCount>("Count");
}

void AnimationClipOverrides::Fill(const engine::AnimatorOverrideController& controller) {
    m_Pairs.assign(controller.GetOverrides().begin(), controller.GetOverrides().end());
}

engine::Ref<engine::AnimationClip> AnimationClipOverrides::Get(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Pairs, [&](const engine::AnimationClipPair& pair) {
        // The null test comes first because the name is read through the original; a pair without
        // one matches no name, not even an empty one.
        return pair.originalClip && pair.originalClip->GetName() == name;
    });
    return found != m_Pairs.end() ? found->overrideClip : nullptr;
}

bool AnimationClipOverrides::Contains(std::string_view name) const {
    return std::ranges::any_of(m_Pairs, [&](const engine::AnimationClipPair& pair) {
        return pair.originalClip && pair.originalClip->GetName() == name;
    });
}

void AnimationClipOverrides::Set(std::string_view name,
                                 const engine::Ref<engine::AnimationClip>& clip) {
    if (engine::AnimationClipPair* pair = Find(name)) pair->overrideClip = clip;
}

engine::AnimationClipPair* AnimationClipOverrides::Find(std::string_view name) {
    for (engine::AnimationClipPair& pair : m_Pairs) {
        if (pair.originalClip && pair.originalClip->GetName() == name) return &pair;
    }
    return nullptr;
}

}  // namespace xgame
