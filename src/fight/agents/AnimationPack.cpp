/*
 * Keeps named clips in a list, which is what gets stored and edited, and answers lookups from a
 * map derived from it on the first GetClip.
 */
#include "fight/agents/AnimationPack.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace xgame::fight {

void AnimationPack::AnimaData::Describe(engine::TypeBuilder<AnimaData>& type) {
    type.Constructor<>().Stored<&AnimaData::key>("key").Stored<&AnimaData::clip>("clip");
}

void AnimationPack::Describe(engine::TypeBuilder<AnimationPack>& type) {
    using P = AnimationPack;
    // The list alone is stored; a pack fresh from loading has no lookup yet.
    type.Constructor<>()
        .Stored<&P::m_List>("m_list")
        .Method<&P::GetClip>("GetClip(name)")
        .Method<&P::Count>("Count")
        .Method<&P::AddClip>("AddClip(name, clip)")
        .Method<&P::Clean>("Clean");
}

engine::Ref<engine::AnimationClip> AnimationPack::GetClip(const std::string& name) {
    if (!m_ClipMap) {
        m_ClipMap.emplace();
        // try_emplace leaves an existing key alone, so of two entries with the same key the
        // earlier one wins.
        for (const AnimaData& data : m_List) m_ClipMap->try_emplace(data.key, data.clip);
    }
    const auto found = m_ClipMap->find(name);
    return found != m_ClipMap->end() ? found->second : nullptr;
}

void AnimationPack::AddClip(const std::string& name,
                            const engine::Ref<engine::AnimationClip>& clip) {
    // Erasing before appending moves a replaced key to the end, which matters when the list holds
    // duplicates: the next one becomes the first match.
    const auto found = std::ranges::find(m_List, name, &AnimaData::key);
    if (found != m_List.end()) m_List.erase(found);
    m_List.push_back({name, clip});
}

void AnimationPack::Clean() {
    if (m_ClipMap) m_ClipMap->clear();
    m_List.clear();
}

}  // namespace xgame::fight
